// The Qt drawing surface on screens with more device pixels than logical
// ones: at 1x it paints its raster pixel for pixel; at 1.25, 1.5 and 2 it
// paints the drawing again from its lines and clears, so that straight lines
// and cleared rectangles have sharp edges exactly where their logical
// pixels end, and slanted lines are smooth and reach their end.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "platform/qt/qt_surface.h"

namespace klangvirke::platform {
namespace {

QColor Rgb(Color color) {
  return QColor::fromRgb(0xFF000000u | color);
}

// What the surface paints onto a device of the given pixel ratio.
QImage Painted(const QtSurface& surface, qreal ratio) {
  const QSize logical = surface.Image().size();
  QImage device(static_cast<int>(std::ceil(logical.width() * ratio)),
                static_cast<int>(std::ceil(logical.height() * ratio)), QImage::Format_RGB32);
  device.setDevicePixelRatio(ratio);
  device.fill(Qt::magenta);
  QPainter painter(&device);
  surface.Paint(painter, QRect(QPoint(0, 0), logical));
  painter.end();
  device.setDevicePixelRatio(1);
  return device;
}

int Edge(int logical, qreal ratio) {
  return static_cast<int>(std::lround(logical * ratio));
}

TEST(QtSurfaceScaleTest, AtOneTimesThePixelsAreTheRastersOwn) {
  QtSurface surface(120, 80);
  surface.SetPen(kRed, 1);
  surface.MoveTo(5, 5);
  surface.LineTo(100, 70);
  surface.SetPen(kBlack, 3);
  surface.LineTo(20, 60);
  surface.LineTo(20, 10);
  surface.Clear(30, 30, 20, 20);
  EXPECT_EQ(Painted(surface, 1.0), surface.Image());
}

TEST(QtSurfaceScaleTest, StraightLinesAndClearsHaveSharpEdgesAtEveryRatio) {
  QtSurface surface(80, 50);
  surface.SetPen(kRed, 1);
  surface.MoveTo(10, 20);
  surface.LineTo(30, 20);  // logical pixels x 10..29, y 20
  surface.SetPen(kBlack, 2);
  surface.MoveTo(40, 10);
  surface.LineTo(40, 30);        // x 40..41, y 10..29
  surface.Clear(12, 15, 5, 10);  // cuts x 12..16 out of the red line
  // Drawn up and to the left: from the start up to the end, left out.
  surface.SetPen(kHotLight, 1);
  surface.MoveTo(60, 30);
  surface.LineTo(60, 10);  // x 60, y 11..30
  surface.MoveTo(75, 40);
  surface.LineTo(50, 40);  // x 51..75, y 40
  for (const qreal ratio : {1.25, 1.5, 2.0}) {
    const QImage shown = Painted(surface, ratio);
    const auto inside = [&](int x, int y, int left, int top, int right, int bottom) {
      return x >= Edge(left, ratio) && x < Edge(right, ratio) && y >= Edge(top, ratio) &&
             y < Edge(bottom, ratio);
    };
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const bool red = (inside(x, y, 10, 20, 12, 21) || inside(x, y, 17, 20, 30, 21));
        const bool black = inside(x, y, 40, 10, 42, 31);
        const bool hot = inside(x, y, 60, 11, 61, 31) || inside(x, y, 51, 40, 76, 41);
        const QColor want = Rgb(red ? kRed : black ? kBlack : hot ? kHotLight : kButtonFace);
        wrong += shown.pixelColor(x, y) == want ? 0 : 1;
      }
    }
    EXPECT_EQ(wrong, 0) << "at " << ratio;
  }
}

TEST(QtSurfaceScaleTest, SlantedLinesAreSmoothAndReachTheirEnd) {
  QtSurface surface(60, 40);
  surface.SetPen(kBlack, 1);
  surface.MoveTo(10, 10);
  surface.LineTo(30, 20);
  const qreal ratio = 2.0;
  const QImage shown = Painted(surface, ratio);
  int blended = 0;
  for (int step = 0; step <= 20; ++step) {
    // On the line through the middles of its first and its last pixel.
    const double x = (10.5 + step) * ratio;
    const double y = (10.5 + step / 2.0) * ratio;
    EXPECT_LT(qGray(shown.pixel(static_cast<int>(x), static_cast<int>(y))), 100) << step;
  }
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const int gray = qGray(shown.pixel(x, y));
      // Distance from the line in device pixels.
      const double distance =
          std::abs((x + 0.5 - 21) * 10 - (y + 0.5 - 21) * 20) / std::hypot(10, 20);
      const bool beyond = x + 0.5 < 21 - 2 || x + 0.5 > 61 + 2;
      if (distance > 2.5 || beyond) {
        EXPECT_EQ(shown.pixelColor(x, y), Rgb(kButtonFace)) << x << "," << y;
      }
      blended += gray > 40 && gray < 200 ? 1 : 0;
    }
  }
  // Smooth edges, not the raster's steps made bigger.
  EXPECT_GT(blended, 20);
}

}  // namespace
}  // namespace klangvirke::platform
