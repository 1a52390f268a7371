// The Qt drawing surface: a retained layer beneath the controls, drawing
// the same pixels as the headless raster.
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <vector>

#include "platform/headless/recording_surface.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_host.h"
#include "tests/platform/qt_small_window.h"
#include "tests/platform/qt_test_support.h"

namespace klangvirke::platform {
namespace {

// Fills the top byte with an opaque alpha, because QColor equality compares alpha as well as the
// three colour parts, and the pixels read back from the surface are opaque.
QColor Rgb(Color color) {
  return QColor::fromRgb(0xFF000000u | color);
}

class QtSurfaceOnWindowTest : public ::testing::Test {
 protected:
  // The client area as the user sees it, controls and all.
  QImage Screen() { return host.ClientArea().grab().toImage(); }

  // The order of these three members matters: the surface takes its size from the form, and the
  // host is built from the form and the surface. The host is thus made last and destroyed first,
  // while what it was given still exists.
  testing::SmallWindow w;
  QtSurface surface{w.form.ClientWidth(), w.form.ClientHeight()};
  QtWindowHost host{w.form, surface};
};

// The overlay (the playhead) shows over the drawing on the screen and
// leaves the drawing itself as it was; taken away, the drawing shows again.
TEST_F(QtSurfaceOnWindowTest, AnOverlayShowsOverTheDrawingWithoutChangingIt) {
  host.Show();
  // Nothing in these tests attaches the surface to the form by hand. They rely on the host having
  // done so, and lines drawn here turn up in the fixture's own surface.
  Surface& drawing = w.form.Drawing();
  drawing.SetPen(kHotLight, 1);
  drawing.MoveTo(400, 520);
  drawing.LineTo(480, 520);
  // QImage shares its pixels until one side writes, so this copy keeps the drawing as it is now
  // and can be compared after the overlay has come and gone.
  const QImage drawn = surface.Image();
  surface.SetOverlay({QLine(440, 500, 440, 540)});
  testing::ProcessEventsFor(10);
  // The overlay runs down x 440 and crosses the drawn line at y 520. The three pixels are the
  // overlay over bare background, the overlay over the line, and the line just beside the overlay.
  EXPECT_EQ(Screen().pixelColor(440, 510), QColor(QtSurface::kOverlayColor));
  EXPECT_EQ(Screen().pixelColor(440, 520), QColor(QtSurface::kOverlayColor));
  EXPECT_EQ(Screen().pixelColor(441, 520), Rgb(kHotLight));
  EXPECT_EQ(surface.Image(), drawn);
  surface.SetOverlay({QLine(450, 500, 450, 540)});
  testing::ProcessEventsFor(10);
  // A new overlay replaces the one before it, so the line shows again at x 440 without being
  // redrawn.
  EXPECT_EQ(Screen().pixelColor(440, 520), Rgb(kHotLight));
  EXPECT_EQ(Screen().pixelColor(450, 530), QColor(QtSurface::kOverlayColor));
  surface.SetOverlay({});
  testing::ProcessEventsFor(10);
  EXPECT_EQ(Screen().pixelColor(450, 520), Rgb(kHotLight));
  EXPECT_EQ(Screen().pixelColor(450, 530), Rgb(kButtonFace));
  EXPECT_EQ(surface.Image(), drawn);
}

TEST_F(QtSurfaceOnWindowTest, LineStaysAfterTheWindowIsHiddenAndShownUntilCleared) {
  host.Show();
  Surface& drawing = w.form.Drawing();
  drawing.SetPen(kRed, 1);
  drawing.MoveTo(400, 520);
  drawing.LineTo(480, 520);
  EXPECT_EQ(Screen().pixelColor(400, 520), Rgb(kRed));
  EXPECT_EQ(Screen().pixelColor(479, 520), Rgb(kRed));
  EXPECT_EQ(Screen().pixelColor(480, 520), Rgb(kButtonFace));  // the end point is left out

  // The line is not drawn again after this, so what the screen shows later has to come from what
  // the surface kept.
  host.ClientArea().hide();
  testing::ProcessEventsFor(10);
  host.ClientArea().show();
  testing::ProcessEventsFor(10);
  EXPECT_EQ(Screen().pixelColor(440, 520), Rgb(kRed));

  // Clears x 390..489 and y 510..529, which takes in the pixel checked next.
  drawing.Clear(390, 510, 100, 20);
  EXPECT_EQ(Screen().pixelColor(440, 520), Rgb(kButtonFace));
}

// Notes the parts of a widget that are painted.
class PaintedRegion : public QObject {
 public:
  explicit PaintedRegion(QWidget& widget) { widget.installEventFilter(this); }
  QRegion painted;

 protected:
  // Adds up the regions of successive paint events, since one change may be painted in several,
  // until a test empties the sum. It returns false so that the event still reaches the widget and
  // the painting takes place.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
};

TEST_F(QtSurfaceOnWindowTest, EachOperationRepaintsWhatItChanged) {
  host.Show();
  // Lets the window's first full paint pass before the filter is installed. Otherwise that paint
  // would be counted and the point far from the line would seem repainted.
  testing::ProcessEventsFor(10);
  PaintedRegion region(host.ClientArea());
  Surface& drawing = w.form.Drawing();
  drawing.SetPen(kRed, 3);
  drawing.MoveTo(400, 540);
  drawing.LineTo(480, 560);
  // A repaint arrives through the event loop some time after the drawing call, so the test waits
  // for the first paint event, at most 500 ms.
  ASSERT_TRUE(testing::ProcessEventsUntil([&] { return !region.painted.isEmpty(); }, 500));
  EXPECT_TRUE(region.painted.contains(QRect(400, 540, 80, 20)));
  EXPECT_FALSE(region.painted.contains(QPoint(100, 100)));

  region.painted = QRegion();
  drawing.Clear(10, 500, 30, 30);
  ASSERT_TRUE(testing::ProcessEventsUntil([&] { return !region.painted.isEmpty(); }, 500));
  EXPECT_TRUE(region.painted.contains(QRect(10, 500, 30, 30)));

  region.painted = QRegion();
  const std::vector<SurfacePoint> curve = {{300, 520}, {340, 570}, {380, 530}};
  drawing.Polyline(curve);
  ASSERT_TRUE(testing::ProcessEventsUntil([&] { return !region.painted.isEmpty(); }, 500));
  // The rectangle is the bounds of the curve's three points: x from 300 to 380 and y from 520 to
  // 570.
  EXPECT_TRUE(region.painted.contains(QRect(300, 520, 80, 50)));
  EXPECT_FALSE(region.painted.contains(QPoint(100, 100)));
}

// A graph is a clear and then lines inside it: the lines need no repaint of
// their own before the clear is painted, but once it is, each line asks again.
TEST_F(QtSurfaceOnWindowTest, LinesInsideAClearedAreaAreRepaintedBeforeAndAfterItIsPainted) {
  host.Show();
  testing::ProcessEventsFor(10);
  PaintedRegion region(host.ClientArea());
  Surface& drawing = w.form.Drawing();
  drawing.Clear(300, 500, 200, 60);
  drawing.SetPen(kRed, 1);
  drawing.MoveTo(310, 510);
  drawing.LineTo(390, 530);
  ASSERT_TRUE(testing::ProcessEventsUntil([&] { return !region.painted.isEmpty(); }, 500));
  // Drains paints still under way, so that none of them lands in the region after it is emptied
  // for the next line.
  testing::ProcessEventsFor(10);
  EXPECT_TRUE(region.painted.contains(QRect(300, 500, 200, 60)));

  for (const QRect line : {QRect(400, 540, 60, 10), QRect(320, 505, 30, 40)}) {
    region.painted = QRegion();
    drawing.MoveTo(line.left(), line.top());
    // QRect's right and bottom are its last pixels, so the first line ends at (459, 549). That end
    // point is not drawn, which is why the expected rectangle is one pixel smaller each way: x
    // 400..458, y 540..548.
    drawing.LineTo(line.right(), line.bottom());
    ASSERT_TRUE(testing::ProcessEventsUntil([&] { return !region.painted.isEmpty(); }, 500))
        << "a line inside an area painted before asks for its own repaint";
    EXPECT_TRUE(region.painted.contains(line.adjusted(0, 0, -1, -1)));
    // This point is inside the cleared area but away from both lines, so a repaint of the whole
    // area would fail here.
    EXPECT_FALSE(region.painted.contains(QPoint(490, 501)));
  }
}

TEST_F(QtSurfaceOnWindowTest, DrawingLiesBeneathTheControls) {
  Surface& drawing = w.form.Drawing();
  drawing.SetPen(kRed, 3);
  drawing.MoveTo(0, 250);
  drawing.LineTo(600, 250);
  const QImage screen = Screen();
  EXPECT_EQ(screen.pixelColor(10, 250), Rgb(kRed));
  // Where the edit lies (24, 300) the line below it is hidden by the edit.
  drawing.MoveTo(0, 310);
  drawing.LineTo(600, 310);
  // The edit covers x 24..72 and y 300..320. The point at x 40 is under it, while the one at x 200
  // is on the same line but clear of the controls.
  EXPECT_NE(Screen().pixelColor(40, 310), Rgb(kRed));
  EXPECT_EQ(Screen().pixelColor(200, 310), Rgb(kRed));
}

TEST_F(QtSurfaceOnWindowTest, EraseUnderClearsTheErasePanelsRectangle) {
  Surface& drawing = w.form.Drawing();
  drawing.SetPen(kBlack, 1);
  drawing.MoveTo(300, 520);
  drawing.LineTo(600, 520);
  w.form.EraseUnder(w.erase);
  // The erase panel covers x 380..499 and y 500..539, so the line is cut at x 440 and kept at x
  // 320.
  EXPECT_EQ(surface.Image().pixelColor(440, 520), Rgb(kButtonFace));
  EXPECT_EQ(surface.Image().pixelColor(320, 520), Rgb(kBlack));
  EXPECT_TRUE(host.WidgetOf(w.erase)->isHidden());
}

// A stroke needs two points or more: the first is read without a check, and a single point would
// draw no pixel, which the raster test counts as a failure. Points may lie outside the 120 by 80
// surface.
struct Stroke {
  const char* name;
  int penWidth;
  std::vector<QPoint> points;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const Stroke& c, std::ostream* os) {
  *os << c.name << ", pen " << c.penWidth;
}

class QtSurfaceRasterTest : public ::testing::TestWithParam<Stroke> {};

TEST_P(QtSurfaceRasterTest, DrawsTheSamePixelsAsTheHeadlessRaster) {
  const Stroke& stroke = GetParam();
  QtSurface qt(120, 80);
  // The background has to be the Qt surface's own, because the comparison covers untouched pixels
  // too.
  RecordingSurface headless(120, 80, kButtonFace);
  for (Surface* surface : {static_cast<Surface*>(&qt), static_cast<Surface*>(&headless)}) {
    surface->SetPen(kRed, stroke.penWidth);
    surface->MoveTo(stroke.points.front().x(), stroke.points.front().y());
    for (std::size_t i = 1; i < stroke.points.size(); ++i) {
      surface->LineTo(stroke.points[i].x(), stroke.points[i].y());
    }
  }
  int differing = 0;
  int drawn = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 120; ++x) {
      const Color want = headless.Pixel(x, y);
      // Counts the drawn pixels so that two surfaces that both stayed blank cannot pass as equal.
      drawn += want == kRed ? 1 : 0;
      differing += Rgb(want) == qt.Image().pixelColor(x, y) ? 0 : 1;
    }
  }
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(differing, 0);
}

// What the surface paints onto a device of twice its pixels.
QImage PaintedAtTwice(const QtSurface& surface) {
  QImage device(surface.Image().size() * 2, QImage::Format_RGB32);
  // With the ratio set before the painter starts, Paint works in logical coordinates while 240 by
  // 160 device pixels are filled.
  device.setDevicePixelRatio(2);
  QPainter painter(&device);
  surface.Paint(painter, surface.Image().rect());
  // Ends the painting before the image is returned, as the painter would otherwise still be active
  // on it.
  painter.end();
  return device;
}

// The lines of a polyline drawn at once are the lines drawn one by one,
// in the raster and at 2x, and the pen stands at its last point.
TEST_P(QtSurfaceRasterTest, APolylineDrawsWhatItsLinesDrawOneByOne) {
  const Stroke& stroke = GetParam();
  QtSurface oneByOne(120, 80);
  QtSurface atOnce(120, 80);
  oneByOne.SetPen(kRed, stroke.penWidth);
  oneByOne.MoveTo(stroke.points.front().x(), stroke.points.front().y());
  for (std::size_t i = 1; i < stroke.points.size(); ++i) {
    oneByOne.LineTo(stroke.points[i].x(), stroke.points[i].y());
  }
  std::vector<SurfacePoint> points;
  for (const QPoint p : stroke.points) {
    points.push_back({p.x(), p.y()});
  }
  atOnce.SetPen(kRed, stroke.penWidth);
  atOnce.Polyline(points);
  // The extra line starts wherever each surface left its pen, so a pen not standing at the last
  // point would give different images.
  for (QtSurface* surface : {&oneByOne, &atOnce}) {
    surface->SetPen(kHotLight, 1);
    surface->LineTo(60, 40);
  }
  EXPECT_EQ(atOnce.Image(), oneByOne.Image());
  // Equal rasters do not settle this: above 1x the surface paints again from its kept lines and
  // clears.
  EXPECT_EQ(PaintedAtTwice(atOnce), PaintedAtTwice(oneByOne));
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Strokes, QtSurfaceRasterTest,
    ::testing::Values(Stroke{"thin_diagonal", 1, {{5, 5}, {100, 60}}},
                      Stroke{"wide_zigzag", 3, {{10, 70}, {40, 10}, {70, 70}, {110, 15}}},
                      Stroke{"steep_backwards", 2, {{90, 75}, {85, 2}}},
                      Stroke{"clipped_at_the_edges", 3, {{-20, -10}, {30, 40}, {140, 40}}},
                      // Across and down, each way, as frames and axes are.
                      Stroke{"frame", 1, {{10, 70}, {10, 10}, {110, 10}, {110, 70}, {10, 70}}},
                      Stroke{"wide_frame", 3, {{20, 60}, {100, 60}, {100, 20}, {20, 20}, {20, 60}}},
                      Stroke{"even_width_across_and_back", 2, {{30, 30}, {90, 30}, {30, 31}}},
                      Stroke{"straight_past_the_edges", 4, {{-30, 78}, {150, 78}, {118, -5}}},
                      // Without its end point, which no next line draws.
                      Stroke{"across_alone", 1, {{10, 40}, {60, 40}}},
                      Stroke{"up_alone", 3, {{70, 60}, {70, 20}}}),
    [](const ::testing::TestParamInfo<Stroke>& strokeInfo) { return strokeInfo.param.name; });

TEST(QtSurfaceTest, ClearOutsideTheImageIsHarmlessAndInsideRestoresTheBackground) {
  QtSurface qt(50, 40);
  qt.SetPen(kBlack, 3);
  qt.MoveTo(0, 20);
  qt.LineTo(50, 20);
  qt.Clear(900, 900, 10, 10);
  EXPECT_EQ(qt.Image().pixelColor(10, 20), Rgb(kBlack));
  // Starts at (1, 1) and reaches far past the edges, so it is cut to the image and leaves column 0
  // alone. The black pixel at (0, 20) shows that.
  qt.Clear(1, 1, 900, 600);
  EXPECT_EQ(qt.Image().pixelColor(10, 20), Rgb(kButtonFace));
  EXPECT_EQ(qt.Image().pixelColor(0, 20), Rgb(kBlack));
}

TEST(QtSurfaceTest, ResizeKeepsWhatIsDrawnAndFillsNewPartsWithTheBackground) {
  QtSurface qt(50, 40);
  qt.SetPen(kRed, 1);
  qt.MoveTo(10, 10);
  qt.LineTo(20, 10);
  // Grows the surface both ways, so (70, 50) lies outside the old 50 by 40 on both axes.
  qt.Resize(80, 60);
  EXPECT_EQ(qt.Image().size(), QSize(80, 60));
  EXPECT_EQ(qt.Image().pixelColor(15, 10), Rgb(kRed));
  EXPECT_EQ(qt.Image().pixelColor(70, 50), Rgb(kButtonFace));
}

}  // namespace
}  // namespace klangvirke::platform
