/*
 * Logs each drawing call in ops_ and draws lines and clears into raster_ as well. SetPen and
 * MoveTo only set the pen that the next LineTo uses, and LineTo leaves the pen at its end so that
 * lines chain. LineTo and Clear also pass their bounds to MarkChanged, which keeps one rectangle
 * around them until TakeChangedArea hands it over and starts afresh.
 */
#include "platform/headless/recording_surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/line_points.h"

namespace klangvirke::platform {

RecordingSurface::RecordingSurface(int width, int height, Color background)
    : width_(width),
      height_(height),
      background_(background),
      raster_(static_cast<std::size_t>(std::max(0, width)) * std::max(0, height)) {
  // The first row, then ever more rows at a time copied from those already
  // filled: few and large copies, rather than a loop over every pixel.
  const std::size_t row = static_cast<std::size_t>(std::max(0, width));
  // A width of 5 with a height of 0 gives an empty raster, and filling a first row of 5 would
  // write past it.
  if (raster_.empty()) {
    return;
  }
  std::fill_n(raster_.begin(), row, background);
  for (std::size_t filled = row; filled < raster_.size();) {
    // Width 100 and height 5 fill 100, 200, 400 and then the last 100 pixels; copying no more than
    // is filled keeps source and target apart, as memcpy requires.
    const std::size_t copied = std::min(filled, raster_.size() - filled);
    std::memcpy(raster_.data() + filled, raster_.data(), copied * sizeof(Color));
    filled += copied;
  }
}

void RecordingSurface::SetPen(Color color, int width) {
  penColor_ = color;
  penWidth_ = std::max(1, width);
  // The operation keeps the width as asked for, even 0, though the line is drawn at least 1 wide.
  ops_.push_back({DrawingOp::Kind::Pen, color, width, 0, 0, 0});
}

void RecordingSurface::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
  ops_.push_back({DrawingOp::Kind::MoveTo, 0, 0, x, y, 0});
}

// A wide pen covers a square of its width around each point of the line.
void RecordingSurface::Plot(int x, int y) {
  // Division rounds towards zero, so width 3 covers -1 to 1 and width 4 covers -1 to 2.
  const int from = -(penWidth_ - 1) / 2;
  for (int dy = from; dy < from + penWidth_; ++dy) {
    for (int dx = from; dx < from + penWidth_; ++dx) {
      const int px = x + dx;
      const int py = y + dy;
      if (px >= 0 && px < width_ && py >= 0 && py < height_) {
        raster_[static_cast<std::size_t>(py) * width_ + px] = penColor_;
      }
    }
  }
}

void RecordingSurface::LineTo(int x, int y) {
  ops_.push_back({DrawingOp::Kind::LineTo, 0, 0, x, y, 0});
  // The line's points, each with the square its pen covers (Plot).
  const int from = -(penWidth_ - 1) / 2;
  // Width 3 from (10, 5) to (20, 5) marks columns 9 to 21 and rows 4 to 6.
  MarkChanged(std::min(penX_, x) + from, std::min(penY_, y) + from,
              std::max(penX_, x) + from + penWidth_ - 1, std::max(penY_, y) + from + penWidth_ - 1);
  ForEachLinePoint(penX_, penY_, x, y, [this](int px, int py) { Plot(px, py); });
  penX_ = x;
  penY_ = y;
}

void RecordingSurface::Clear(int left, int top, int width, int height) {
  ops_.push_back({DrawingOp::Kind::Clear, 0, width, left, top, height});
  const int fromX = std::max(0, left);
  const int toX = std::min(width_, left + width);
  if (fromX >= toX || height <= 0) {
    return;
  }
  MarkChanged(left, top, left + width - 1, top + height - 1);
  for (int y = std::max(0, top); y < std::min(height_, top + height); ++y) {
    std::fill_n(raster_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + fromX, toX - fromX,
                background_);
  }
}

void RecordingSurface::MarkChanged(int left, int top, int right, int bottom) {
  const int fromX = std::max(0, left);
  const int fromY = std::max(0, top);
  const int toX = std::min(width_, right + 1);
  const int toY = std::min(height_, bottom + 1);
  if (fromX >= toX || fromY >= toY) {
    return;
  }
  // Bounds left from before the last TakeChangedArea are stale and must be replaced, not widened.
  if (!changed_) {
    changed_ = true;
    changedLeft_ = fromX;
    changedTop_ = fromY;
    changedRight_ = toX;
    changedBottom_ = toY;
    return;
  }
  changedLeft_ = std::min(changedLeft_, fromX);
  changedTop_ = std::min(changedTop_, fromY);
  changedRight_ = std::max(changedRight_, toX);
  changedBottom_ = std::max(changedBottom_, toY);
}

RasterArea RecordingSurface::TakeChangedArea() {
  if (!changed_) {
    return {};
  }
  changed_ = false;
  return {changedLeft_, changedTop_, changedRight_ - changedLeft_, changedBottom_ - changedTop_};
}

Color RecordingSurface::Pixel(int x, int y) const {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) {
    return background_;
  }
  return raster_[static_cast<std::size_t>(y) * width_ + x];
}

}  // namespace klangvirke::platform
