/*
 * Keeps each drawing in two forms: the pixels of image_ and the operations given to sharp_. LineTo
 * and Clear change both and then ask the shown widget to update just the touched area. Paint later
 * draws from one of the two, chosen by the device's pixel ratio, so an operation added here must
 * reach both or screens will differ.
 */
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

void QtSurface::Plot(int x, int y) {
  // The square leans right and down for even widths: width 3 gives from -1 and covers x-1 to x+1,
  // width 2 gives 0 and covers x and x+1. The loops clip it to the image, so points outside it are
  // harmless.
  const int from = -(penWidth_ - 1) / 2;
  for (int py = std::max(0, y + from); py < std::min(image_.height(), y + from + penWidth_); ++py) {
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(py));
    for (int px = std::max(0, x + from); px < std::min(image_.width(), x + from + penWidth_);
         ++px) {
      row[px] = penColor_;
    }
  }
}

void QtSurface::LineTo(int x, int y) {
  // Normalized because a line may run left or up; the margin of a whole pen width covers the
  // square around each end.
  const QRect touched = QRect(QPoint(penX_, penY_), QPoint(x, y))
                            .normalized()
                            .adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_);
  ForEachLinePoint(penX_, penY_, x, y, [this](int px, int py) { Plot(px, py); });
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
  // The painter must let go of the image before it is moved into image_.
  painter.end();
  image_ = std::move(resized);
  sharp_.Resize(size);
  if (widget_) {
    widget_->update();
  }
}

void QtSurface::Paint(QPainter& painter, const QRect& region) const {
  if (!image_.rect().contains(region)) {
    painter.fillRect(region, ToQColor(background_));
  }
  const qreal ratio = painter.device()->devicePixelRatioF();
  if (ratio != 1.0) {
    // The clip set here must not stay on the caller's painter.
    painter.save();
    painter.setClipRect(region.intersected(image_.rect()), Qt::IntersectClip);
    sharp_.Paint(painter, ratio);
    painter.restore();
    return;
  }
  const QRect drawn = region.intersected(image_.rect());
  if (!drawn.isEmpty()) {
    painter.drawImage(drawn.topLeft(), image_, drawn);
  }
}

void QtSurface::Repaint(const QRect& area) {
  // The QPointer is null before ShowOn and again once the widget is destroyed.
  if (widget_) {
    // A device pixel beyond a logical edge may belong to the area too.
    widget_->update(area.adjusted(-1, -1, 1, 1));
  }
}

}  // namespace klangvirke::platform
