#include "platform/qt/qt_surface.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/line_points.h"
#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_pixel_rows.h"

namespace klangvirke::platform {
namespace {

// Sets the pixels of a square of the pen's width around every point of a
// line, those inside the image (width by height, stride pixels a row).
template <bool kThin>
void PlotLine(QRgb* bits, qsizetype stride, int width, int height, QRgb color, int penWidth,
              QLine line) {
  ForEachLinePoint(line.x1(), line.y1(), line.x2(), line.y2(), [=](int x, int y) {
    if constexpr (kThin) {  // nearly every line
      if (static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
          static_cast<unsigned>(y) < static_cast<unsigned>(height)) {
        bits[y * stride + x] = color;
      }
    } else {
      const int from = -(penWidth - 1) / 2;
      const int left = std::max(0, x + from);
      const int right = std::min(width, x + from + penWidth);
      const int bottom = std::min(height, y + from + penWidth);
      for (int py = std::max(0, y + from); py < bottom; ++py) {
        std::fill(bits + py * stride + left, bits + py * stride + std::max(left, right), color);
      }
    }
  });
}

// Whether outer, not empty, holds all of inner (both normalized); written
// out, since it is asked for every line drawn.
bool Holds(const QRect& outer, const QRect& inner) {
  return !outer.isEmpty() && outer.left() <= inner.left() && inner.right() <= outer.right() &&
         outer.top() <= inner.top() && inner.bottom() <= outer.bottom();
}

}  // namespace

QtSurface::QtSurface(int width, int height, Color background)
    : image_(std::max(0, width), std::max(0, height), QImage::Format_RGB32),
      background_(background),
      penColor_(ToQColor(kBlack).rgb()),
      sharp_(background) {
  // A new QImage holds undefined pixels until it is filled.
  image_.fill(ToQColor(background_));
  sharp_.Resize(image_.size());
}

void QtSurface::SetPen(Color color, int width) {
  penColor_ = ToQColor(color).rgb();
  pen_ = color;
  penWidth_ = std::max(1, width);
}

void QtSurface::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void QtSurface::DrawLine(const PixelRows* rows, QLine line) {
  if (rows != nullptr && (line.dx() == 0 || line.dy() == 0)) {
    // Across or down (frames, axes): the squares of its points make one
    // rectangle, from the start up to the point before the end.
    if (line.p1() != line.p2()) {
      const QRect area = LineCoveredPixels(line, penWidth_);
      FillPixels(*rows, area.left(), area.top(), area.right() + 1, area.bottom() + 1, pen_);
    }
  } else if (rows != nullptr) {
    if (penWidth_ == 1) {
      PlotLine<true>(rows->bits, rows->stride, rows->width, rows->height, penColor_, 1, line);
    } else {
      PlotLine<false>(rows->bits, rows->stride, rows->width, rows->height, penColor_, penWidth_,
                      line);
    }
  }
  sharp_.AddLine(line, pen_, penWidth_);
}

void QtSurface::LineTo(int x, int y) {
  // Found once for the whole line: asking the image for each pixel's row
  // costs more than setting the pixel.
  const PixelRows rows = image_.isNull() ? PixelRows{} : PixelRowsOf(image_);
  const QLine line(penX_, penY_, x, y);
  DrawLine(image_.isNull() ? nullptr : &rows, line);
  penX_ = x;
  penY_ = y;
  Repaint(QRect(QPoint(std::min(line.x1(), x) - penWidth_, std::min(line.y1(), y) - penWidth_),
                QPoint(std::max(line.x1(), x) + penWidth_, std::max(line.y1(), y) + penWidth_)));
}

void QtSurface::Polyline(std::span<const SurfacePoint> points) {
  if (points.empty()) {
    return;
  }
  MoveTo(points.front().x, points.front().y);
  if (points.size() == 1) {
    return;
  }
  const PixelRows rows = image_.isNull() ? PixelRows{} : PixelRowsOf(image_);
  // What the lines changed together: the box of their points, widened by
  // the pen as each line's own.
  QPoint low(penX_, penY_);
  QPoint high = low;
  for (const SurfacePoint& p : points.subspan(1)) {
    DrawLine(image_.isNull() ? nullptr : &rows, QLine(penX_, penY_, p.x, p.y));
    penX_ = p.x;
    penY_ = p.y;
    low = {std::min(low.x(), p.x), std::min(low.y(), p.y)};
    high = {std::max(high.x(), p.x), std::max(high.y(), p.y)};
  }
  const QPoint pen(penWidth_, penWidth_);
  Repaint(QRect(low - pen, high + pen));
}

void QtSurface::Clear(int left, int top, int width, int height) {
  const QRect area = QRect(left, top, width, height).intersected(image_.rect());
  if (area.isEmpty()) {
    return;
  }
  // Filled straight into the image, as a painter would fill it, without the
  // cost of setting one up for every clear.
  FillPixels(PixelRowsOf(image_), area.left(), area.top(), area.right() + 1, area.bottom() + 1,
             background_);
  sharp_.AddClear(area);
  Repaint(area);
}

void QtSurface::Resize(int width, int height) {
  const QSize size(std::max(0, width), std::max(0, height));
  if (size == image_.size()) {
    return;
  }
  QImage resized(size, QImage::Format_RGB32);
  resized.fill(ToQColor(background_));
  QPainter painter(&resized);
  painter.drawImage(0, 0, image_);
  painter.end();
  image_ = std::move(resized);
  sharp_.Resize(size);
  if (widget_) {
    widget_->update();
  }
  asked_ = {};
}

void QtSurface::Paint(QPainter& painter, const QRect& region) const {
  asked_ = {};  // whatever Qt was asked to paint, it paints now
  if (!image_.rect().contains(region)) {
    painter.fillRect(region, ToQColor(background_));
  }
  const qreal ratio = painter.device()->devicePixelRatioF();
  if (ratio != 1.0) {
    painter.save();
    painter.setClipRect(region.intersected(image_.rect()), Qt::IntersectClip);
    sharp_.Paint(painter, ratio);
    painter.restore();
  } else {
    const QRect drawn = region.intersected(image_.rect());
    if (!drawn.isEmpty()) {
      painter.drawImage(drawn.topLeft(), image_, drawn);
    }
  }
  if (!overlay_.empty()) {
    painter.save();
    painter.setClipRect(region);
    painter.setPen(QPen(QColor(kOverlayColor), 1));
    painter.drawLines(overlay_.data(), static_cast<int>(overlay_.size()));
    painter.restore();
  }
}

void QtSurface::SetOverlay(std::vector<QLine> lines) {
  if (lines == overlay_) {
    return;
  }
  const auto repaint = [this](const std::vector<QLine>& which) {
    for (const QLine& line : which) {
      if (widget_) {
        widget_->update(QRect(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1));
      }
    }
  };
  repaint(overlay_);
  overlay_ = std::move(lines);
  repaint(overlay_);
}

void QtSurface::Repaint(const QRect& area) {
  if (!widget_) {
    return;
  }
  // A device pixel beyond a logical edge may belong to the area too.
  const QRect dirty = area.adjusted(-1, -1, 1, 1);
  // Inside an area already waiting to be painted, such as the lines of a
  // graph drawn right after its area was cleared, nothing more is asked.
  if (Holds(asked_, dirty)) {
    return;
  }
  widget_->update(dirty);
  if (dirty.width() * dirty.height() > asked_.width() * asked_.height()) {
    asked_ = dirty;
  }
}

}  // namespace klangvirke::platform
