/*
 * Checks headless drawing by reading single pixels back from a surface held in memory and by
 * looking at the operations it kept. The panel case draws on the surface directly but erases
 * through a Window, which has the surface attached first.
 */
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
  // SetPen, MoveTo and LineTo are kept as one op each, so the line is op 2.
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
  // Width 3 around y 20 covers rows 19 to 21; row 22 is background.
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
  // The panel spans x 10 to 29, so the line survives on both sides of it.
  EXPECT_EQ(surface.Pixel(5, 15), kRed);
  EXPECT_EQ(surface.Pixel(15, 15), kButtonFace);
  EXPECT_EQ(surface.Pixel(35, 15), kRed);
  // What is drawn afterwards stays.
  surface.MoveTo(12, 12);
  surface.LineTo(20, 12);
  EXPECT_EQ(surface.Pixel(12, 12), kRed);
}

}  // namespace
}  // namespace klangvirke::platform
