#include "platform/qt/qt_surface.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/line_points.h"
#include "platform/qt/qt_colors.h"

namespace klangvirke::platform {

QtSurface::QtSurface(int width, int height, Color background)
    : image_(std::max(0, width), std::max(0, height), QImage::Format_RGB32),
      background_(background),
      penColor_(ToQColor(kBlack).rgb()),
      sharp_(background) {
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

void QtSurface::Plot(QRgb* bits, qsizetype stride, int x, int y) const {
  if (penWidth_ == 1) {  // nearly every line
    if (x >= 0 && x < imageWidth_ && y >= 0 && y < imageHeight_) {
      bits[y * stride + x] = penColor_;
    }
    return;
  }
  const int from = -(penWidth_ - 1) / 2;
  const int left = std::max(0, x + from);
  const int right = std::min(imageWidth_, x + from + penWidth_);
  const int bottom = std::min(imageHeight_, y + from + penWidth_);
  for (int py = std::max(0, y + from); py < bottom; ++py) {
    std::fill(bits + py * stride + left, bits + py * stride + std::max(left, right), penColor_);
  }
}

void QtSurface::LineTo(int x, int y) {
  const QRect touched = QRect(QPoint(penX_, penY_), QPoint(x, y))
                            .normalized()
                            .adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_);
  if (!image_.isNull()) {
    // Found once for the whole line: asking the image for each pixel's row
    // costs more than setting the pixel.
    auto* bits = reinterpret_cast<QRgb*>(image_.bits());
    imageWidth_ = image_.width();
    imageHeight_ = image_.height();
    const qsizetype stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    ForEachLinePoint(penX_, penY_, x, y,
                     [this, bits, stride](int px, int py) { Plot(bits, stride, px, py); });
  }
  sharp_.AddLine(QLine(penX_, penY_, x, y), pen_, penWidth_);
  penX_ = x;
  penY_ = y;
  Repaint(touched);
}

void QtSurface::Clear(int left, int top, int width, int height) {
  const QRect area = QRect(left, top, width, height).intersected(image_.rect());
  if (area.isEmpty()) {
    return;
  }
  QPainter painter(&image_);
  painter.fillRect(area, ToQColor(background_));
  painter.end();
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
  if (asked_.contains(dirty)) {
    return;
  }
  widget_->update(dirty);
  if (dirty.width() * dirty.height() > asked_.width() * asked_.height()) {
    asked_ = dirty;
  }
}

}  // namespace klangvirke::platform
