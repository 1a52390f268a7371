/*
 * Checks the headless surface through what it hands out: single pixels, the whole raster, the list
 * of operations and the area changed since it was last taken. Taking that area also empties it, so
 * each take answers only for the drawing done after the previous one. The last two tests attach
 * the surface to a window and erase under a panel, reading the cleared rectangle from the pixels
 * and the visibility from the panel.
 */
#include "platform/headless/recording_surface.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/window.h"

namespace klangvirke::platform {
namespace {

TEST(RecordingSurface, DrawsLinesWithoutTheirEndPointAndKeepsTheOps) {
  RecordingSurface surface(50, 40, kButtonFace);
  surface.SetPen(kRed, 1);
  surface.MoveTo(5, 5);
  surface.LineTo(15, 5);
  EXPECT_EQ(surface.Pixel(5, 5), kRed);
  EXPECT_EQ(surface.Pixel(14, 5), kRed);
  EXPECT_EQ(surface.Pixel(15, 5), kButtonFace);
  // Setting the pen and moving it are recorded as well, so the line is the third operation. It
  // keeps the end x of 15 it was given, although the last pixel painted is 14.
  ASSERT_EQ(surface.Ops().size(), 3u);
  EXPECT_EQ(surface.Ops()[2].kind, DrawingOp::Kind::LineTo);
  EXPECT_EQ(surface.Ops()[2].x, 15);
}

TEST(RecordingSurface, AWidePenCoversTheLinesNeighbours) {
  RecordingSurface surface(50, 40, kButtonFace);
  surface.SetPen(kBlack, 3);
  surface.MoveTo(10, 20);
  surface.LineTo(30, 20);
  EXPECT_EQ(surface.Pixel(20, 19), kBlack);
  EXPECT_EQ(surface.Pixel(20, 21), kBlack);
  EXPECT_EQ(surface.Pixel(20, 22), kButtonFace);
}

// What the web page is sent: every pixel that changed since the area was
// last taken lies inside it, for lines of every pen width and clears that
// reach past the raster's edges.
TEST(RecordingSurface, TheChangedAreaHoldsEveryChangedPixel) {
  RecordingSurface surface(60, 40, kButtonFace);
  // The background the surface starts with does not count as a change.
  EXPECT_TRUE(surface.TakeChangedArea().Empty());
  // A fixed seed repeats the same drawing on each run, so a failing batch can be found again.
  std::mt19937 random(7);
  // Goes past the 60 by 40 raster on all sides, so lines and clears are also cut at the edges or
  // miss it entirely.
  const auto coordinate = [&random] { return std::uniform_int_distribution(-10, 70)(random); };
  const Color colors[] = {kBlack, kRed, kWhite};
  // Has to be a copy, since the raster changes with the drawing that follows.
  std::vector<Color> before = surface.Raster();
  for (int batch = 0; batch < 200; ++batch) {
    // Runs 0 to 3 operations, so every fourth batch draws nothing.
    for (int step = 0; step < batch % 4; ++step) {
      if (random() % 3 == 0) {
        surface.Clear(coordinate(), coordinate(), static_cast<int>(random() % 30),
                      static_cast<int>(random() % 30));
      } else {
        surface.SetPen(colors[random() % 3], static_cast<int>(1 + random() % 4));
        surface.MoveTo(coordinate(), coordinate());
        surface.LineTo(coordinate(), coordinate());
      }
    }
    const RasterArea area = surface.TakeChangedArea();
    const std::vector<Color>& after = surface.Raster();
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 60; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * 60 + x;
        // Only changed pixels are tested, so the area may be larger than needed but never too
        // small.
        if (before[at] != after[at]) {
          ASSERT_FALSE(area.Empty()) << "batch " << batch;
          ASSERT_TRUE(x >= area.left && x < area.left + area.width && y >= area.top &&
                      y < area.top + area.height)
              << "batch " << batch << " pixel " << x << ", " << y;
        }
      }
    }
    EXPECT_GE(area.left, 0);
    EXPECT_GE(area.top, 0);
    EXPECT_LE(area.left + area.width, 60);
    EXPECT_LE(area.top + area.height, 40);
    before = after;
  }
}

TEST(RecordingSurface, TheChangedAreaIsTheBoundsOfWhatWasDrawnThenNothing) {
  RecordingSurface surface(60, 40, kButtonFace);
  surface.SetPen(kBlack, 3);  // one pixel either side of the line
  surface.MoveTo(10, 20);
  surface.LineTo(30, 25);
  surface.Clear(50, 30, 20, 20);  // reaches past the corner
  const RasterArea area = surface.TakeChangedArea();
  EXPECT_EQ(area.left, 9);
  EXPECT_EQ(area.top, 19);
  // The wide pen starts the area at x 9 and y 19, and the clear, cut at the raster's corner, ends
  // it at 60 and 40. That makes 51 by 21.
  EXPECT_EQ(area.width, 60 - 9);
  EXPECT_EQ(area.height, 40 - 19);
  EXPECT_TRUE(surface.TakeChangedArea().Empty());
  surface.Clear(70, 0, 10, 10);  // wholly outside
  EXPECT_TRUE(surface.TakeChangedArea().Empty());
}

TEST(Window, ErasingUnderAPanelClearsItsRectangleAndLeavesItHidden) {
  Window window{"Form1"};
  Panel eraser{"Eraser", &window};
  eraser.SetBounds(10, 10, 20, 20);
  eraser.SetVisible(false);
  RecordingSurface surface(100, 100, kButtonFace);
  window.AttachSurface(&surface);
  surface.SetPen(kRed, 1);
  surface.MoveTo(0, 15);
  surface.LineTo(50, 15);
  window.EraseUnder(eraser);
  EXPECT_FALSE(eraser.Visible());
  EXPECT_EQ(surface.Pixel(5, 15), kRed);
  // The panel covers x 10..29, so the line is cut there and stays at x 5 and x 35.
  EXPECT_EQ(surface.Pixel(15, 15), kButtonFace);
  EXPECT_EQ(surface.Pixel(35, 15), kRed);
  // What is drawn afterwards stays.
  surface.MoveTo(12, 12);
  // Lies inside the erased rectangle, to show that the erase clears once and does not keep the
  // area blank.
  surface.LineTo(20, 12);
  EXPECT_EQ(surface.Pixel(12, 12), kRed);
}

// Erasing tells the hosts (and through them a screen reader) of no show and
// hide: a hidden panel stays hidden without a change, a shown one is hidden
// once. The rectangle is cleared either way.
TEST(Window, ErasingUnderAPanelChangesItsVisibilityOnlyToHideIt) {
  struct VisibilityChanges : ControlObserver {
    void Changed(Control&, Property what) override { count += what == Property::Visible ? 1 : 0; }
    int count = 0;
  };
  for (const bool shownBefore : {false, true}) {
    SCOPED_TRACE(shownBefore ? "shown before" : "hidden before");
    Window window{"Form1"};
    Panel eraser{"Eraser", &window};
    eraser.SetBounds(10, 10, 20, 20);
    eraser.SetVisible(shownBefore);
    RecordingSurface surface(100, 100, kButtonFace);
    window.AttachSurface(&surface);
    surface.SetPen(kRed, 1);
    surface.MoveTo(0, 15);
    surface.LineTo(50, 15);
    VisibilityChanges changes;
    // Set after the panel's starting visibility, so that the setup is not counted.
    eraser.SetObserver(&changes);
    window.EraseUnder(eraser);
    // Showing the panel and hiding it again would count 2 for a hidden panel instead of 0.
    EXPECT_EQ(changes.count, shownBefore ? 1 : 0);
    EXPECT_FALSE(eraser.Visible());
    EXPECT_EQ(surface.Pixel(15, 15), kButtonFace);
  }
}

}  // namespace
}  // namespace klangvirke::platform
