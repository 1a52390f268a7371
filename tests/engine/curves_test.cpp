/*
 * Checks the ten curve shapes as plain functions of a relative position from 0 to 1, then the
 * vibrato damping built on them. A coarse table pins every curve at six positions, and further
 * tests cover what it could miss: exact break points, one steep piece, peaks and dips, and values
 * that must stay above zero. The last tests cover curve numbers out of range and the rule that
 * damping needs both a depth and a rate.
 */
#include "engine/curves.h"

#include <gtest/gtest.h>

#include <climits>

namespace klangvirke {
namespace {

constexpr double kPositions[] = {0, 0.1, 0.25, 0.5, 0.75, 1};

// The curves at the positions above, to four places.
constexpr double kSpotValues[10][6] = {
    {1, 1, 1, 1, 1, 1},
    {0, 0.5, 1, 1, 1, 0},
    {0, 0.6, 0.8660, 1, 0.8660, 0},
    {0, 0.36, 0.75, 1, 0.75, 0},
    {0, 0.2, 0.5, 1, 0.5, 0},
    {1, 0.7401, 0.4650, 0.1952, 0.0609, 0},
    {0, 1, 0.7, 0.7, 0.5833, 0},
    {0, 0.7593, 0.9939, 0.5564, 0.1302, 0},
    {0.0447, 0.9980, 0.7583, 0.4405, 0.4498, 0.0447},
    {0.0112, 0.9971, 0.6705, 0.3060, 0.3154, 0.0112},
};

TEST(CurveValue, MatchesTheSpotValuesToFourPlaces) {
  for (int no = 1; no <= 10; ++no) {
    for (int p = 0; p < 6; ++p) {
      // Row no - 1 holds curve no. The tolerance is half a unit of the fourth place: curve 3 at
      // 0.25 is 0.866025, which is 0.000025 from the 0.8660 in the table.
      EXPECT_NEAR(CurveValue(no, kPositions[p]), kSpotValues[no - 1][p], 0.5e-4)
          << "curve " << no << " at " << kPositions[p];
    }
  }
}

TEST(CurveValue, BreakPointsHoldExactValues) {
  EXPECT_EQ(CurveValue(2, 0.2), 1.0);
  EXPECT_EQ(CurveValue(2, 0.8), 1.0);
  EXPECT_EQ(CurveValue(7, 0.1), 1.0);
  // The falling line meets the level piece here, 2 - 10 * 0.13 = 0.7, so the curve has no jump.
  EXPECT_EQ(CurveValue(7, 0.13), 0.7);
  EXPECT_EQ(CurveValue(7, 0.7), 0.7);
}

// Curve 7 falls from 1 at 0.1 to 0.7 at 0.13 along 2 - 10x; points inside
// pin both ends of that piece, so neither break point can move unnoticed.
TEST(CurveValue, CurveSevenFallsAlongItsLineBetweenItsBreakPoints) {
  const struct {
    double x;
    double value;
  } cases[] = {{0.105, 0.95}, {0.115, 0.85}, {0.125, 0.75}, {0.129, 0.71}};
  for (const auto& c : cases) {
    EXPECT_NEAR(CurveValue(7, c.x), c.value, 1e-9) << "at " << c.x;
  }
}

// The range must hold the wanted extreme as its highest or lowest point, since the search keeps
// only the single best value in it.
struct Extreme {
  int curve;
  double from, to;  // where to look
  bool peak;        // a maximum, else a minimum
  double value, at;
};

// The peaks, dips and humps the curves are known by.
TEST(CurveValue, HasItsPeaksAndDipsWhereTheShapesSayItDoes) {
  const Extreme extremes[] = {
      {8, 0.1, 0.4, true, 1.0006, 0.225}, {9, 0.02, 0.3, true, 0.998, 0.10},
      {9, 0.4, 0.6, false, 0.440, 0.51},  {9, 0.6, 0.8, true, 0.460, 0.68},
      {10, 0.02, 0.3, true, 0.997, 0.10}, {10, 0.4, 0.6, false, 0.306, 0.51},
      {10, 0.6, 0.8, true, 0.326, 0.68},
  };
  for (const Extreme& e : extremes) {
    // Both starting values lie outside what the curves reach, so the first sample always replaces
    // them.
    double best = e.peak ? -1 : 2;
    double where = 0;
    for (double x = e.from; x <= e.to; x += 1e-4) {
      const double v = CurveValue(e.curve, x);
      if (e.peak ? v > best : v < best) {
        best = v;
        where = x;
      }
    }
    EXPECT_NEAR(best, e.value, 0.001) << "curve " << e.curve;
    EXPECT_NEAR(where, e.at, 0.01) << "curve " << e.curve;
  }
}

TEST(CurveValue, StruckStringCurvesNeverReachZero) {
  for (int no : {9, 10}) {
    // Counting whole steps and dividing reaches both 0 and 1 exactly, which adding up a small step
    // might not.
    for (int step = 0; step <= 100000; ++step) {
      ASSERT_GT(CurveValue(no, step / 100000.0), 0.0) << "curve " << no << " step " << step;
    }
  }
}

TEST(CurveValue, NumbersOutsideOneToTenGiveTheFlatCurve) {
  for (int no : {0, -1, 11, INT_MIN, INT_MAX}) {
    for (double x : kPositions) {
      EXPECT_EQ(CurveValue(no, x), 1.0) << no;
    }
  }
}

TEST(VibDampValue, IsZeroWithoutVibratoAndTheCurveWithIt) {
  struct Case {
    int depth, rate;
    bool vibrato;
  };
  for (const Case c :
       {Case{0, 0, false}, Case{0, 5, false}, Case{14, 0, false}, Case{14, 7, true}}) {
    ToneSettings s = StartToneSettings();
    s.VibDepth = c.depth;
    s.VibRate = c.rate;
    for (int no = 1; no <= 10; ++no) {
      for (double x : kPositions) {
        // Compared exactly: with vibrato the damping must be the very value the curve gives, and a
        // zero depth or a zero rate alone is enough to make it 0.
        EXPECT_EQ(VibDampValue(s, no, x), c.vibrato ? CurveValue(no, x) : 0.0)
            << c.depth << " " << c.rate << " curve " << no << " at " << x;
      }
    }
  }
}

}  // namespace
}  // namespace klangvirke
