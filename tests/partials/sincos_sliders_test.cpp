// The sine and cosine sliders: the level each sets, the value panels beside
// them, the combined strength of a partial, and the graph redrawn only while
// the extended view is shown.
#include <cmath>
#include <string>

#include "extended_fixture.h"

namespace klangvirke {
namespace {

struct SliderCase {
  int partial;
  int sinePosition;
  int cosinePosition;
  const char* sineText;
  const char* cosineText;
  const char* combinedText;
};

// Positions are minus the levels: the top (-100) is level 100.
const SliderCase kSliderCases[] = {
    {1, -100, 0, "1", "0", "1"},
    {2, -50, -50, "0.5", "0.5", "0.71"},  // sqrt(5000) = 70.7
    {3, -30, 40, "0.3", "-0.4", "0.5"},   // a 3-4-5 triangle
    {4, 100, 0, "-1", "0", "1"},
    {5, 0, 100, "0", "-1", "1"},
    {6, 7, 0, "-0.07", "0", "0.07"},
    {7, -100, -100, "1", "1", "1.41"},    // sqrt(20000) = 141.42
    {8, -1, -1, "0.01", "0.01", "0.01"},  // sqrt(2) = 1.41
    {9, -3, -3, "0.03", "0.03", "0.04"},  // sqrt(18) = 4.24
    {10, -12, -35, "0.12", "0.35", "0.37"},
    {11, 0, 0, "0", "0", "0"},
    {12, -99, 14, "0.99", "-0.14", "1"},  // sqrt(9997) = 99.98
};

TEST_F(ExtendedModel, EachSliderSetsMinusItsPositionAndItsPanels) {
  ToExtendedView();
  for (const SliderCase& c : kSliderCases) {
    SCOPED_TRACE("partial " + std::to_string(c.partial));
    form.SinCosSlider[kSineRow][c.partial]->UserScroll(c.sinePosition);
    form.SinCosSlider[kCosineRow][c.partial]->UserScroll(c.cosinePosition);
    EXPECT_EQ(form.Settings.PartialLevel[kSineRow][c.partial], -c.sinePosition);
    EXPECT_EQ(form.Settings.PartialLevel[kCosineRow][c.partial], -c.cosinePosition);
    EXPECT_EQ(form.SinCosPanel[1][c.partial]->Caption(), c.sineText);
    EXPECT_EQ(form.SinCosPanel[2][c.partial]->Caption(), c.cosineText);
    EXPECT_EQ(form.SinCosPanel[3][c.partial]->Caption(), c.combinedText);
  }
}

TEST_F(ExtendedModel, TheChangeNamesTheSliderItApplies) {
  ToExtendedView();
  form.SbSinCos210.UserScroll(-20);
  EXPECT_EQ(form.Model.SliderRow, 2);
  EXPECT_EQ(form.Model.SliderCol, 10);
  form.SbSinCos17.UserScroll(-20);
  EXPECT_EQ(form.Model.SliderRow, 1);
  EXPECT_EQ(form.Model.SliderCol, 7);
}

TEST_F(ExtendedModel, AChangeInTheSimpleViewSetsTheLevelButDrawsAndNormalisesNothing) {
  const ToneSettings before = form.Settings;
  const std::size_t ops = OpCount();
  form.SbSinCos21.SetPosition(-20);  // as a preset or the value entry would
  EXPECT_EQ(form.Settings.PartialLevel[kCosineRow][1], 20);
  EXPECT_EQ(form.PSinCos21.Caption(), "0.2");
  EXPECT_EQ(OpCount(), ops) << "no graph while the simple view is shown";
  EXPECT_EQ(form.Settings.PartialCoef, before.PartialCoef);
  EXPECT_DOUBLE_EQ(form.Settings.CoefTotal, before.CoefTotal);
}

TEST_F(ExtendedModel, AChangeInTheExtendedViewRedrawsTheGraphWithNormalisedCoefficients) {
  ToExtendedView();
  const std::size_t before = OpCount();
  form.SbSinCos21.UserScroll(-100);  // cosine 100 for partial 1
  const auto graphs = GraphsDrawnSince(window.surface, before);
  ASSERT_EQ(graphs.size(), 1u);
  // Partials 2 to 6 keep their start amplitudes (135); partial 1 has both parts at 100.
  EXPECT_NEAR(form.Settings.CoefTotal, 135 + std::sqrt(20000.0), 1e-9);
  EXPECT_DOUBLE_EQ(form.Settings.PartialCoef[kCosineRow][1],
                   100 / (form.Settings.CoefTotal + 0.01));
  const GraphPoints expected =
      WaveformPoints(form.Settings.PartialCoef, form.ExtendedModel.Graph.Frame, 617);
  EXPECT_EQ(graphs[0].wave, std::vector<GraphPoint>(expected.begin(), expected.end()));
}

}  // namespace
}  // namespace klangvirke
