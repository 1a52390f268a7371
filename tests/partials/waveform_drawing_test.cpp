// The waveform graph on the window: drawn when the extended view opens and
// after every level change there, erased when the simple view comes back.
#include <vector>

#include "extended_fixture.h"

namespace klangvirke {
namespace {

using platform::kBlack;
using platform::kButtonFace;

const std::vector<GraphPoint> kRectangle = {
    {238, 129}, {238, 13}, {586, 13}, {586, 129}, {238, 129}};

std::vector<GraphPoint> ExpectedWave(const TForm1& form) {
  const GraphPoints points = WaveformPoints(form.Settings.PartialCoef,
                                            form.ExtendedModel.Graph.Frame, form.Form1.Height());
  return {points.begin(), points.end()};
}

TEST_F(ExtendedModel, TheSwitchDrawsTheRectangleAndTheWaveOfTheCarriedLevels) {
  ASSERT_EQ(form.Form1.Height(), 617);
  const std::size_t before = OpCount();
  ToExtendedView();
  const auto graphs = GraphsDrawnSince(window.surface, before);
  // Once for each of the six sine sliders the carrying moves, once for each
  // of the twelve changes applied after it, and once at the end.
  ASSERT_EQ(graphs.size(), 19u);
  EXPECT_EQ(graphs.back().frame, kRectangle);
  ASSERT_EQ(graphs.back().wave.size(), 201u);
  EXPECT_EQ(graphs.back().wave, ExpectedWave(form));
  EXPECT_EQ(graphs.back().wave.front(), (GraphPoint{238, 71})) << "every partial is a sine";
  EXPECT_EQ(window.surface.Ops().back().kind, platform::DrawingOp::Kind::LineTo)
      << "the graph is the switch's last drawing";
}

TEST_F(ExtendedModel, EveryLevelChangeRedrawsTheGraph) {
  ToExtendedView();
  SetOnlyLevels({{kSineRow, 1, 100}});
  std::size_t before = OpCount();
  form.SbSinCos25.UserScroll(-100);  // cosine 100 for partial 5 as well
  auto graphs = GraphsDrawnSince(window.surface, before);
  ASSERT_EQ(graphs.size(), 1u);
  EXPECT_EQ(graphs[0].frame, kRectangle);
  EXPECT_EQ(graphs[0].wave, ExpectedWave(form));

  SetOnlyLevels({});
  before = OpCount();
  form.SbSinCos21.UserScroll(-100);  // a pure cosine of partial 1
  graphs = GraphsDrawnSince(window.surface, before);
  ASSERT_EQ(graphs.size(), 1u);
  EXPECT_EQ(graphs[0].wave.front(), (GraphPoint{238, 13}));
}

TEST_F(ExtendedModel, ThePureSineStandsInTheRasterWithItsFrame) {
  ToExtendedView();
  SetOnlyLevels({{kSineRow, 1, 100}});
  const platform::RecordingSurface& s = window.surface;
  EXPECT_EQ(s.Pixel(238, 13), kBlack) << "top left corner";
  EXPECT_EQ(s.Pixel(586, 129), kBlack) << "bottom right corner";
  EXPECT_EQ(s.Pixel(400, 13), kBlack) << "top line";
  EXPECT_EQ(s.Pixel(238, 100), kBlack) << "left line";
  // Points of the wave off the frame: sin(0.2 pi) = 0.588 at i = 10 and 40,
  // the middle at i = 50, -0.588 at i = 60.
  EXPECT_EQ(s.Pixel(255, 37), kBlack);
  EXPECT_EQ(s.Pixel(308, 37), kBlack);
  EXPECT_EQ(s.Pixel(325, 71), kBlack);
  EXPECT_EQ(s.Pixel(342, 105), kBlack);
  EXPECT_EQ(s.Pixel(282, 100), kButtonFace) << "under the crest";
  EXPECT_EQ(s.Pixel(368, 40), kButtonFace) << "over the trough";
  EXPECT_EQ(s.Pixel(450, 71), kButtonFace) << "the middle line is not drawn";
}

TEST_F(ExtendedModel, TheNewGraphReplacesTheOldOne) {
  ToExtendedView();
  SetOnlyLevels({{kCosineRow, 1, 100}});
  ASSERT_EQ(window.surface.Pixel(282, 71), kBlack) << "the cosine crosses the middle";
  SetOnlyLevels({{kSineRow, 1, 100}});
  EXPECT_EQ(window.surface.Pixel(282, 71), kButtonFace) << "the sine has its crest there";
  EXPECT_EQ(window.surface.Pixel(325, 71), kBlack);
}

TEST_F(ExtendedModel, TheSimpleViewClearsTheGraphAndDrawsNoneThere) {
  ToExtendedView();
  const std::size_t before = OpCount();
  ToSimpleView();
  EXPECT_TRUE(GraphsDrawnSince(window.surface, before).empty());
  EXPECT_EQ(GraphAreaErasesSince(window.surface, before), 1);
  for (int y = 8; y < 138; ++y) {
    for (int x = 230; x < 594; ++x) {
      ASSERT_EQ(window.surface.Pixel(x, y), kButtonFace) << x << "," << y;
    }
  }
  Settle();  // the curve redraw stays out of the graph's area
  EXPECT_EQ(window.surface.Pixel(282, 13), kButtonFace);
  EXPECT_EQ(window.surface.Pixel(238, 71), kButtonFace);
}

}  // namespace
}  // namespace klangvirke
