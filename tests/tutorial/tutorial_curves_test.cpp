// The model functions and pixel tables of the tutorial graph, computed for
// the window as it stands after start-up: 698 wide, 617 high.
#include "tutorial/tutorial_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace klangvirke {
namespace {

// In TutorialGraphPlace order: left 50, right 648, top 570, bottom 400, window height 617. Top
// exceeds bottom because curve heights count upward, and a row is 617 minus the height. The centre
// height (570 + 400) / 2 = 485 thus lands on row 132, with a half swing of 85.
constexpr TutorialGraphPlace kPlace{50, 648, 570, 400, 617};

// The tables are computed once for the whole suite and shared by its tests, which get only const
// access through C(), so no test can disturb another.
class TutorialCurveTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { curves = new TutorialCurves(ComputeTutorialCurves(kPlace)); }
  static void TearDownTestSuite() {
    delete curves;
    curves = nullptr;
  }
  static const TutorialCurves& C() { return *curves; }
  // Rows count downward on the window, so the first value is the highest point of the swing and
  // the second the lowest.
  static std::pair<int, int> RowRange(int n) {
    const auto& rows = C().CurveY[n];
    const auto [low, high] = std::minmax_element(rows.begin(), rows.end());
    return {*low, *high};
  }
  static TutorialCurves* curves;
};

TutorialCurves* TutorialCurveTables::curves = nullptr;

TEST(TutorialModelFunctions, RampsAndWarpHaveTheirShapes) {
  struct Case {
    double u, envelope, damp, warp;
  };
  const Case cases[] = {
      {0, 0, 0, 0},      {1, 0.5, 0.25, 1.1}, {2, 1, 0.5, 2},      {4, 1, 1, 4},
      {5, 1, 0.75, 5.5}, {6, 1, 0.5, 6},      {7, 0.5, 0.25, 6.3}, {8, 0, 0, 8},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EnvelopeRamp(c.u), c.envelope, 1e-12) << "u = " << c.u;
    EXPECT_NEAR(DampRamp(c.u), c.damp, 1e-12) << "u = " << c.u;
    EXPECT_NEAR(TimeWarp(c.u), c.warp, 1e-12) << "u = " << c.u;
  }
  // The warp must come back to 8 at the end, or the vibrato curves would miss the last column,
  // 648.
  EXPECT_DOUBLE_EQ(TimeWarp(8), 8.0);
  // The vibrato factor is 1 + 0.1 * sin(pi/2 * u), and TimeWarp is u times it: at u = 5 the sine
  // is 1, giving 5 * 1.1 = 5.5.
  EXPECT_NEAR(VibFactor(1), 1.1, 1e-12);
  EXPECT_NEAR(DampedVibFactor(1), 1.025, 1e-12);  // the vibrato a quarter deep
  EXPECT_NEAR(DampedVibFactor(3), 0.925, 1e-12);
}

TEST(TutorialModelFunctions, CurvesCombineTheirFactors) {
  // On the rising part of the envelope, u / 2 = 0.15, and of the damping, u / 4 = 0.075, so a
  // factor left out changes the result.
  const double u = 0.3;
  const double sine = std::sin(2 * std::numbers::pi * u);
  const double pair = sine + std::sin(4 * std::numbers::pi * u);
  EXPECT_DOUBLE_EQ(TutorialWave(0, u), 0.0);
  EXPECT_DOUBLE_EQ(TutorialWave(1, u), sine);
  EXPECT_DOUBLE_EQ(TutorialWave(2, u), 0.54 * pair);
  EXPECT_DOUBLE_EQ(TutorialWave(3, u), 0.15 * sine);
  EXPECT_DOUBLE_EQ(TutorialWave(4, u), 0.15 * 0.54 * pair);
  const double f = 1 + 0.1 * std::sin(std::numbers::pi / 2 * u);
  EXPECT_DOUBLE_EQ(TutorialWave(5, u), std::sin(2 * std::numbers::pi * u * f));
  // The vibrato factor scales the time inside both sines, so the second partial stays at exactly
  // twice the first.
  EXPECT_DOUBLE_EQ(TutorialWave(8, u), 0.15 * 0.54 *
                                           (std::sin(2 * std::numbers::pi * u * f) +
                                            std::sin(2 * std::numbers::pi * u * 2 * f)));
  const double g = 1 + 0.1 * std::sin(std::numbers::pi / 2 * u) * (u / 4);
  EXPECT_DOUBLE_EQ(TutorialWave(11, u), 0.15 * std::sin(2 * std::numbers::pi * u * g));
  // A number past the last curve, 12, yields zero like curve 0.
  EXPECT_DOUBLE_EQ(TutorialWave(13, u), 0.0);
}

TEST_F(TutorialCurveTables, CentreLineIsFlatAtRow132From50To648) {
  for (int i = 0; i < kTutorialCurvePoints; ++i) {
    ASSERT_EQ(C().CurveY[0][i], 132) << i;
  }
  EXPECT_EQ(C().CurveX[0][0], 50);
  // Neighbouring points lie 598 / 400 = 1.495 columns apart, so point 200 is 299 columns from the
  // left edge.
  EXPECT_EQ(C().CurveX[0][200], 349);
  EXPECT_EQ(C().CurveX[0][400], 648);
}

TEST_F(TutorialCurveTables, KnownPoints) {
  EXPECT_EQ(C().CurveY[1][10], 51);  // sin(0.4 pi) * 85 + 485 rounds to 566
  // Point 50 is x = 1, warped to 1.1: 1.1 * 74.75 = 82.2 rounds to 82, plus 50. The unwarped curve
  // 1 has column 125 there.
  EXPECT_EQ(C().CurveX[5][50], 132);
  EXPECT_EQ(C().CurveX[5][300], 498);  // 448.5 rounds to the even 448
  EXPECT_EQ(C().CurveX[1][50], 125);
  EXPECT_EQ(C().CurveX[1][300], 498);
  for (int n = 0; n < kTutorialCurveCount; ++n) {
    EXPECT_EQ(C().CurveX[n][0], 50) << "curve " << n;
    EXPECT_EQ(C().CurveX[n][400], 648) << "curve " << n;
    EXPECT_EQ(C().CurveY[n][0], 132) << "curve " << n;
    EXPECT_EQ(C().CurveY[n][400], 132) << "curve " << n;
  }
}

TEST_F(TutorialCurveTables, PlainCurvesShareTheirColumnsAndVibratoCurvesTheWarpedOnes) {
  for (int i = 0; i < kTutorialCurvePoints; ++i) {
    for (int n = 2; n <= 4; ++n) {
      ASSERT_EQ(C().CurveX[n][i], C().CurveX[0][i]) << n << " " << i;
    }
    // The damped curves 9 to 12 use these columns as well: the damping does not alter the column
    // table.
    for (int n = 6; n <= 12; ++n) {
      ASSERT_EQ(C().CurveX[n][i], C().CurveX[5][i]) << n << " " << i;
    }
  }
  // The warp is slowest near x = 6.1: the points crowd together there.
  EXPECT_LE(C().CurveX[5][310] - C().CurveX[5][300], 2);
  // Unwarped, ten points span about 15 columns. Here the warp runs from 1.1 to 1.314, columns 132
  // to 148.
  EXPECT_GE(C().CurveX[5][60] - C().CurveX[5][50], 15);
}

TEST_F(TutorialCurveTables, SwingsStayInsideTheirBands) {
  EXPECT_EQ(RowRange(1), std::make_pair(47, 217));
  for (int n : {3, 5, 7, 9, 11}) {
    const auto [low, high] = RowRange(n);
    EXPECT_GE(low, 47) << n;
    EXPECT_LE(high, 217) << n;
  }
  for (int n : {2, 4}) {
    const auto [low, high] = RowRange(n);
    EXPECT_GE(low, 52) << n;
    EXPECT_LE(high, 212) << n;
  }
  // The two sines together peak at about 1.76, and 0.54 * 1.76 * 85 = 80.8 would reach row 51. The
  // peak falls between points 7 and 8, though, so the plain curve stops at 52.
  EXPECT_EQ(RowRange(2), std::make_pair(52, 212));
  for (int n : {6, 8, 10, 12}) {
    const auto [low, high] = RowRange(n);
    EXPECT_GE(low, 51) << n;
    EXPECT_LE(high, 213) << n;
  }
}

TEST_F(TutorialCurveTables, TheEnvelopeSilencesTheEndsAndKeepsTheMiddle) {
  // At x = 0.2 (i = 10) the envelope is a tenth of the way up.
  EXPECT_EQ(C().CurveY[1][10], 51);
  EXPECT_EQ(C().CurveY[3][10], 124);  // 617 - round(0.1 * sin(0.4 pi) * 85 + 485)
  // Points 100 to 300 are x = 2 to 6, where the envelope is 1, both ends included.
  for (int i = 100; i <= 300; ++i) {
    ASSERT_EQ(C().CurveY[3][i], C().CurveY[1][i]) << i;
  }
}

}  // namespace
}  // namespace klangvirke
