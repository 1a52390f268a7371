// The window's drawing surface for the Qt back end: a retained image of the
// client area that the client area paints beneath its child controls, so
// drawings stay until they are cleared, also when the window has been
// covered. Lines are drawn pixel by pixel the way the headless raster draws
// them: Bresenham without the end point, a square of the pen's width around
// every point. On a screen with more device pixels than logical ones the
// same drawing is painted from what it is, at the device's pixel ratio
// (qt_sharp_drawing.h).
#pragma once

#include <QImage>
#include <QLine>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

#include "platform/pixel_rows.h"
#include "platform/qt/qt_sharp_drawing.h"
#include "platform/surface.h"

class QPainter;

namespace klangvirke::platform {

class QtSurface final : public Surface {
 public:
  QtSurface(int width, int height, Color background = kButtonFace);

  void SetPen(Color color, int width) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Clear(int left, int top, int width, int height) override;
  // The curve's lines drawn one after the other as LineTo draws them, with
  // the image found and the repaint asked for once.
  void Polyline(std::span<const SurfacePoint> points) override;

  // Fits the image to a new client size, keeping what is drawn.
  void Resize(int width, int height);
  // The widget that shows the surface; it repaints what each operation
  // changes.
  void ShowOn(QWidget* widget) {
    widget_ = widget;
    asked_ = {};
  }
  // Paints the part region of the surface, the background beyond it, at the
  // pixel ratio of the painter's device.
  void Paint(QPainter& painter, const QRect& region) const;

  const QImage& Image() const { return image_; }

  // Lines painted over the surface, not drawn into it, so that what is
  // drawn stays as it is: the playhead while a sound plays. Empty: none.
  void SetOverlay(std::vector<QLine> lines);
  const std::vector<QLine>& Overlay() const { return overlay_; }
  static constexpr QRgb kOverlayColor = qRgb(220, 0, 0);

 private:
  void Repaint(const QRect& area);
  // Draws line into rows (if any) and the sharp drawing.
  void DrawLine(const PixelRows* rows, QLine line);

  QImage image_;
  Color background_;
  QRgb penColor_;
  Color pen_ = kBlack;
  QtSharpDrawing sharp_;
  int penWidth_ = 1;
  int penX_ = 0;
  int penY_ = 0;
  QPointer<QWidget> widget_;
  std::vector<QLine> overlay_;
  // The largest area the widget was asked to repaint since it last painted:
  // what lies inside it needs no asking again.
  mutable QRect asked_;
};

}  // namespace klangvirke::platform
