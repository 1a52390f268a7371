#include "platform/qt/qt_sharp_drawing.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_pixel_rows.h"

namespace klangvirke::platform {
namespace {

// A logical coordinate's nearest device pixel edge.
int Snap(int logical, qreal ratio) {
  return static_cast<int>(std::lround(logical * ratio));
}

QRect DeviceRect(const QRect& logical, qreal ratio) {
  const int left = Snap(logical.left(), ratio);
  const int top = Snap(logical.top(), ratio);
  return {left, top, Snap(logical.left() + logical.width(), ratio) - left,
          Snap(logical.top() + logical.height(), ratio) - top};
}

bool IsStraight(QLine line) {
  return line.dx() == 0 || line.dy() == 0;
}

int Sign(int value) {
  return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// Whether step continues the line before it: the same pen, from where that
// one ended.
bool Continues(const auto& before, const auto& step) {
  return !before.clear && !step.clear && before.line.p2() == step.line.p1() &&
         before.color == step.color && before.width == step.width;
}

// Whether outer holds all of inner, both normalized and not empty; written
// out, since it is asked for every step at every clear.
bool Holds(const QRect& outer, const QRect& inner) {
  return outer.left() <= inner.left() && inner.right() <= outer.right() &&
         outer.top() <= inner.top() && inner.bottom() <= outer.bottom();
}

}  // namespace

// The logical pixels a line covers: a square of the pen's width around
// every point from the start up to the end, which a straight line leaves
// out as the raster does (a slanted one is drawn to it, where the next
// piece of its curve starts).
QRect LineCoveredPixels(QLine line, int width) {
  const int from = -(width - 1) / 2;
  const QPoint end =
      IsStraight(line) ? line.p2() - QPoint(Sign(line.dx()), Sign(line.dy())) : line.p2();
  // (QRect(p, q).normalized() would leave out a pixel at each end of a line
  // drawn up or to the left.)
  const QPoint first(std::min(line.p1().x(), end.x()), std::min(line.p1().y(), end.y()));
  const QPoint last(std::max(line.p1().x(), end.x()), std::max(line.p1().y(), end.y()));
  return QRect(first, last).adjusted(from, from, from + width - 1, from + width - 1);
}

void QtSharpDrawing::AddLine(QLine line, Color color, int width) {
  if (line.p1() == line.p2()) {
    return;  // no point of its own
  }
  steps_.push_back({false, LineCoveredPixels(line, width), line, color, width});
}

void QtSharpDrawing::AddClear(const QRect& area) {
  if (area.contains(QRect(QPoint(0, 0), size_))) {
    steps_.clear();
    renderedRatio_ = 0;  // rendered again: all background
    return;
  }
  // The steps wholly beneath the cleared rectangle are gone for good; the
  // rendered image still shows them until the clear itself is rendered.
  // (Kept in place: a graph is cleared and drawn anew at every step.)
  std::size_t kept = 0;
  std::size_t renderedKept = 0;
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    if (!Holds(area, steps_[i].area)) {
      steps_[kept++] = steps_[i];
      renderedKept += i < renderedSteps_ ? 1 : 0;
    }
  }
  steps_.resize(kept);
  renderedSteps_ = renderedKept;
  steps_.push_back({true, area, {}, background_, 0});
}

void QtSharpDrawing::Resize(QSize size) {
  if (size != size_) {
    size_ = size;
    renderedRatio_ = 0;
  }
}

void QtSharpDrawing::Render(QImage& image, qreal ratio, std::size_t from) const {
  const PixelRows rows = PixelRowsOf(image);
  std::size_t i = from;
  while (i < steps_.size()) {
    // A run of lines that join end to start with one pen is one curve.
    std::size_t end = i + 1;
    bool slanted = !steps_[i].clear && !IsStraight(steps_[i].line);
    while (end < steps_.size() && Continues(steps_[end - 1], steps_[end])) {
      slanted = slanted || !IsStraight(steps_[end].line);
      ++end;
    }
    if (slanted) {
      PaintCurve(rows, ratio, i, end);
    } else {
      // Clears and lines that run only across or down (frames, axes) keep
      // the edges of their logical pixels.
      for (std::size_t k = i; k < end; ++k) {
        const QRect area = DeviceRect(steps_[k].area, ratio);
        FillPixels(rows, area.left(), area.top(), area.right() + 1, area.bottom() + 1,
                   steps_[k].color);
      }
    }
    i = end;
  }
}

// The lines from..end as one smooth line through the middles of their
// pixels, with round joins and ends, so that a curve stays one connected
// line however closely its points crowd.
void QtSharpDrawing::PaintCurve(const PixelRows& rows, qreal ratio, std::size_t from,
                                std::size_t end) const {
  const Step& first = steps_[from];
  const double middle = -((first.width - 1) / 2) + first.width / 2.0;
  const auto at = [&](QPoint p) {
    return StrokePoint{(p.x() + middle) * ratio, (p.y() + middle) * ratio};
  };
  points_.clear();
  points_.push_back(at(first.line.p1()));
  for (std::size_t k = from; k < end; ++k) {
    points_.push_back(at(steps_[k].line.p2()));
  }
  stroke_.Draw(rows, points_, first.width * ratio, first.color);
}

void QtSharpDrawing::Paint(QPainter& painter, qreal ratio) const {
  const QSize device(static_cast<int>(std::ceil(size_.width() * ratio)),
                     static_cast<int>(std::ceil(size_.height() * ratio)));
  if (renderedRatio_ != ratio || rendered_.size() != device) {
    rendered_ = QImage(device, QImage::Format_RGB32);
    rendered_.fill(ToQColor(background_));
    renderedRatio_ = ratio;
    renderedSteps_ = 0;
  }
  if (renderedSteps_ < steps_.size()) {
    rendered_.setDevicePixelRatio(1);
    Render(rendered_, ratio, renderedSteps_);
    renderedSteps_ = steps_.size();
  }
  rendered_.setDevicePixelRatio(ratio);
  painter.drawImage(QPointF(0, 0), rendered_);
}

}  // namespace klangvirke::platform
