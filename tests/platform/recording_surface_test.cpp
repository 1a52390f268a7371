#include "platform/headless/recording_surface.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(surface.Pixel(15, 15), kButtonFace);
  EXPECT_EQ(surface.Pixel(35, 15), kRed);
  // What is drawn afterwards stays.
  surface.MoveTo(12, 12);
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
    eraser.SetObserver(&changes);
    window.EraseUnder(eraser);
    EXPECT_EQ(changes.count, shownBefore ? 1 : 0);
    EXPECT_FALSE(eraser.Visible());
    EXPECT_EQ(surface.Pixel(15, 15), kButtonFace);
  }
}

}  // namespace
}  // namespace klangvirke::platform
