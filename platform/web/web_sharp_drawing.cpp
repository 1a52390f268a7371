#include "platform/web/web_sharp_drawing.h"

#include <algorithm>
#include <cmath>

namespace klangvirke::platform {
namespace {

// A logical coordinate's nearest device pixel edge.
int Snap(int logical, double ratio) {
  return static_cast<int>(std::lround(logical * ratio));
}

int Sign(int value) {
  return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

}  // namespace

bool WebSharpDrawing::Rect::Contains(const Rect& other) const {
  return other.left >= left && other.top >= top && other.left + other.width <= left + width &&
         other.top + other.height <= top + height;
}

WebSharpDrawing::WebSharpDrawing(int width, int height, Color background)
    : width_(std::max(0, width)), height_(std::max(0, height)), background_(background) {}

// A line covers a square of the pen's width around every point from the
// start up to the end, which a straight line leaves out as the raster does
// (a slanted one is drawn to it, where the next piece of its curve starts).
void WebSharpDrawing::AddLine(int fromX, int fromY, int toX, int toY, Color color, int width) {
  if (fromX == toX && fromY == toY) {
    return;  // no point of its own
  }
  width = std::max(1, width);
  const bool straight = fromX == toX || fromY == toY;
  const int endX = straight ? toX - Sign(toX - fromX) : toX;
  const int endY = straight ? toY - Sign(toY - fromY) : toY;
  const int from = -(width - 1) / 2;
  const Rect area{std::min(fromX, endX) + from, std::min(fromY, endY) + from,
                  std::abs(endX - fromX) + width, std::abs(endY - fromY) + width};
  steps_.push_back({false, area, fromX, fromY, toX, toY, color, width});
}

void WebSharpDrawing::AddClear(int left, int top, int width, int height) {
  const int right = std::min(width_, left + width);
  const int bottom = std::min(height_, top + height);
  const Rect area{std::max(0, left), std::max(0, top), right - std::max(0, left),
                  bottom - std::max(0, top)};
  if (area.width <= 0 || area.height <= 0) {
    return;
  }
  // The steps wholly beneath the cleared rectangle are gone for good; what
  // the page was given of them is painted over by the clear itself.
  std::vector<Step> kept;
  std::size_t sentKept = 0;
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    if (!area.Contains(steps_[i].area)) {
      kept.push_back(steps_[i]);
      sentKept += i < sent_ ? 1 : 0;
    }
  }
  steps_ = std::move(kept);
  sent_ = sentKept;
  if (area.Contains(Rect{0, 0, width_, height_})) {
    // All background: what the page has is painted over, nothing to keep.
    steps_.clear();
    sent_ = 0;
  }
  steps_.push_back({true, area, 0, 0, 0, 0, background_, 0});
}

int WebSharpDrawing::DeviceWidth(double ratio) const {
  return Snap(width_, ratio);
}

int WebSharpDrawing::DeviceHeight(double ratio) const {
  return Snap(height_, ratio);
}

void WebSharpDrawing::Fill(std::vector<double>& out, const Rect& area, Color color,
                           double ratio) const {
  const int left = Snap(area.left, ratio);
  const int top = Snap(area.top, ratio);
  out.insert(out.end(), {CanvasCommands::kFill, static_cast<double>(color),
                         static_cast<double>(left), static_cast<double>(top),
                         static_cast<double>(Snap(area.left + area.width, ratio) - left),
                         static_cast<double>(Snap(area.top + area.height, ratio) - top)});
}

// The lines from..end as one smooth path through the middles of their
// pixels, so that a curve stays one connected line however closely its
// points crowd.
void WebSharpDrawing::Stroke(std::vector<double>& out, std::size_t from, std::size_t end,
                             double ratio) const {
  const Step& first = steps_[from];
  const double middle = -((first.width - 1) / 2) + first.width / 2.0;
  out.insert(out.end(), {CanvasCommands::kStroke, static_cast<double>(first.color),
                         first.width * ratio, static_cast<double>(end - from + 1),
                         (first.fromX + middle) * ratio, (first.fromY + middle) * ratio});
  for (std::size_t k = from; k < end; ++k) {
    out.push_back((steps_[k].toX + middle) * ratio);
    out.push_back((steps_[k].toY + middle) * ratio);
  }
}

std::vector<double> WebSharpDrawing::Commands(double ratio, bool whole) {
  std::vector<double> out;
  std::size_t i = whole ? 0 : sent_;
  if (whole) {
    Fill(out, Rect{0, 0, width_, height_}, background_, ratio);
  }
  const auto isStraight = [](const Step& step) {
    return step.fromX == step.toX || step.fromY == step.toY;
  };
  // Whether step continues the line before it: the same pen, from where
  // that one ended.
  const auto continues = [](const Step& before, const Step& step) {
    return !before.clear && !step.clear && before.toX == step.fromX && before.toY == step.fromY &&
           before.color == step.color && before.width == step.width;
  };
  while (i < steps_.size()) {
    // A run of lines that join end to start with one pen is one curve.
    std::size_t end = i + 1;
    bool slanted = !steps_[i].clear && !isStraight(steps_[i]);
    while (end < steps_.size() && continues(steps_[end - 1], steps_[end])) {
      slanted = slanted || !isStraight(steps_[end]);
      ++end;
    }
    if (slanted) {
      Stroke(out, i, end, ratio);
    } else {
      for (std::size_t k = i; k < end; ++k) {
        Fill(out, steps_[k].area, steps_[k].color, ratio);
      }
    }
    i = end;
  }
  sent_ = steps_.size();
  return out;
}

}  // namespace klangvirke::platform
