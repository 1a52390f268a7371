// The points of the waveform graph, worked out from the levels: two periods
// of 1 + the sum of the partial terms, scaled into the graph's frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "partials/waveform_points.h"

namespace klangvirke {
namespace {

constexpr PlotFrame kGraphFrame = {238, 586, 604, 488};
constexpr int kHeight = 617;  // the window's outer height after start-up
constexpr int kTopY = kHeight - 604;
constexpr int kMiddleY = 71;
constexpr int kBottomY = kHeight - 488;

using Coefficients = OneBased<OneBased<double, kPartialCount>, 2>;

struct Level {
  int row;
  int partial;
  int level;
};

// The normalised coefficients the window draws with.
Coefficients CoefficientsOf(const std::vector<Level>& levels) {
  ToneSettings s;
  for (const Level& l : levels) {
    s.PartialLevel[l.row][l.partial] = l.level;
  }
  NormalisePartials(s);
  return s.PartialCoef;
}

// x of point i: 238 + 348 i / 200 to the nearest pixel, a half to the even
// one, worked out in integers.
int ReferenceX(int i) {
  const int whole = i * 348 / 200;
  const int rest = i * 348 % 200;
  const bool up = rest > 100 || (rest == 100 && whole % 2 == 1);
  return 238 + whole + (up ? 1 : 0);
}

// The unrounded height of point i above the window's bottom, in pixels.
double ReferenceHeight(const Coefficients& c, int i) {
  double sum = 1;
  for (int k = 1; k <= kPartialCount; ++k) {
    const double angle = 2 * std::numbers::pi * k * i / 100;
    sum += c[kSineRow][k] * std::sin(angle) + c[kCosineRow][k] * std::cos(angle);
  }
  return 488 + 58 * sum;
}

struct LevelSet {
  const char* name;
  std::vector<Level> levels;
};

const LevelSet kLevelSets[] = {
    {"all levels 0", {}},
    {"partial 1 sine", {{1, 1, 100}}},
    {"partial 1 cosine", {{2, 1, 100}}},
    {"partial 5 cosine", {{2, 5, 100}}},
    {"partial 12 cosine", {{2, 12, 100}}},
    {"partial 1 sine 50 cosine -50", {{1, 1, 50}, {2, 1, -50}}},
    {"start levels", {{1, 1, 100}, {1, 2, 50}, {1, 3, 30}, {1, 4, 25}, {1, 5, 20}, {1, 6, 10}}},
    {"triangle", {{1, 1, 100}, {1, 3, -11}, {1, 5, 4}, {1, 7, -2}, {1, 9, 1}, {1, 11, -1}}},
    {"mixed signs", {{1, 1, -100}, {1, 2, 70}, {1, 7, 33}, {2, 3, -45}, {2, 12, 90}}},
    {"a small cosine", {{2, 4, 1}}},
};

TEST(WaveformPoints, FollowTheFormulaForEveryLevelSet) {
  for (const LevelSet& set : kLevelSets) {
    SCOPED_TRACE(set.name);
    const Coefficients coef = CoefficientsOf(set.levels);
    const GraphPoints points = WaveformPoints(coef, kGraphFrame, kHeight);
    for (int i = 0; i < kGraphPointCount; ++i) {
      const GraphPoint& p = points[static_cast<std::size_t>(i)];
      EXPECT_EQ(p.x, ReferenceX(i)) << "point " << i;
      const double height = ReferenceHeight(coef, i);
      const double distanceFromHalf = std::abs(height - std::floor(height) - 0.5);
      if (distanceFromHalf < 1e-9) {  // either neighbour is right within rounding error
        EXPECT_NEAR(p.y, kHeight - height, 0.5 + 1e-9) << "point " << i;
      } else {
        EXPECT_EQ(p.y, kHeight - static_cast<int>(std::lround(height))) << "point " << i;
      }
      EXPECT_GE(p.y, kTopY) << "point " << i;
      EXPECT_LE(p.y, kBottomY) << "point " << i;
    }
  }
}

TEST(WaveformPoints, AllLevelsZeroGiveTheMiddleLine) {
  const GraphPoints points = WaveformPoints(CoefficientsOf({}), kGraphFrame, kHeight);
  EXPECT_EQ(points.front(), (GraphPoint{238, kMiddleY}));
  EXPECT_EQ(points.back(), (GraphPoint{586, kMiddleY}));
  for (const GraphPoint& p : points) {
    EXPECT_EQ(p.y, kMiddleY);
  }
}

TEST(WaveformPoints, APureSineOfPartialOneRunsTwoPeriodsAcrossTheFrame) {
  const Coefficients coef = CoefficientsOf({{1, 1, 100}});
  ASSERT_DOUBLE_EQ(coef[kSineRow][1], 100 / 100.01);
  const GraphPoints p = WaveformPoints(coef, kGraphFrame, kHeight);
  EXPECT_EQ(p[0], (GraphPoint{238, kMiddleY}));
  EXPECT_EQ(p[25], (GraphPoint{282, kTopY})) << "281.5 goes to the even 282";
  EXPECT_EQ(p[50], (GraphPoint{325, kMiddleY}));
  EXPECT_EQ(p[75], (GraphPoint{368, kBottomY})) << "368.5 goes to the even 368";
  EXPECT_EQ(p[100], (GraphPoint{412, kMiddleY}));
  EXPECT_EQ(p[125], (GraphPoint{456, kTopY})) << "455.5 goes to the even 456";
  EXPECT_EQ(p[175], (GraphPoint{542, kBottomY})) << "542.5 goes to the even 542";
  EXPECT_EQ(p[200], (GraphPoint{586, kMiddleY}));
}

// The points where a pure cosine of one partial reaches the top line.
std::vector<int> TopPoints(int partial) {
  const GraphPoints p = WaveformPoints(CoefficientsOf({{2, partial, 100}}), kGraphFrame, kHeight);
  std::vector<int> tops;
  for (int i = 0; i < kGraphPointCount; ++i) {
    if (p[static_cast<std::size_t>(i)].y == kTopY) {
      tops.push_back(i);
    }
  }
  return tops;
}

TEST(WaveformPoints, APureCosineOfPartialOneStartsAtTheTop) {
  const GraphPoints p = WaveformPoints(CoefficientsOf({{2, 1, 100}}), kGraphFrame, kHeight);
  EXPECT_EQ(p[0], (GraphPoint{238, kTopY}));
  EXPECT_EQ(p[25], (GraphPoint{282, kMiddleY}));
  EXPECT_EQ(p[50], (GraphPoint{325, kBottomY}));
  EXPECT_EQ(p[100], (GraphPoint{412, kTopY}));
  EXPECT_EQ(p[150], (GraphPoint{499, kBottomY}));
  EXPECT_EQ(p[200], (GraphPoint{586, kTopY}));
}

TEST(WaveformPoints, APureCosineOfAHigherPartialPeaksOncePerPeriod) {
  // Ten periods: a peak every 20 points.
  EXPECT_EQ(TopPoints(5), (std::vector<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200}));
  // 24 periods: a period is 8 1/3 points, so the peaks fall on points only
  // every three periods.
  EXPECT_EQ(TopPoints(12), (std::vector<int>{0, 25, 50, 75, 100, 125, 150, 175, 200}));
}

TEST(WaveformPoints, APureCosineReachesTheBottomBetweenItsPeaks) {
  const GraphPoints five = WaveformPoints(CoefficientsOf({{2, 5, 100}}), kGraphFrame, kHeight);
  for (int i = 10; i < kGraphPointCount; i += 20) {
    EXPECT_EQ(five[static_cast<std::size_t>(i)].y, kBottomY) << "point " << i;
  }
  EXPECT_EQ(five[5].y, kMiddleY) << "a quarter period";
  const GraphPoints twelve = WaveformPoints(CoefficientsOf({{2, 12, 100}}), kGraphFrame, kHeight);
  EXPECT_EQ(twelve[4].y, kBottomY) << "cos(172.8 degrees) is close enough to -1";
}

TEST(WaveformPoints, EqualSineAndNegativeCosineStartBelowTheMiddle) {
  // b_1 = -50 / (sqrt(5000) + 0.01): S = 1 + b_1 = 0.293, 488 + 58 S = 505.0.
  const GraphPoints p =
      WaveformPoints(CoefficientsOf({{1, 1, 50}, {2, 1, -50}}), kGraphFrame, kHeight);
  EXPECT_EQ(p[0], (GraphPoint{238, 112}));
  int highest = kBottomY;
  int lowest = kTopY;
  for (const GraphPoint& point : p) {
    highest = std::min(highest, point.y);
    lowest = std::max(lowest, point.y);
  }
  EXPECT_EQ(highest, kTopY) << "full height: the amplitude is just under 1";
  EXPECT_EQ(lowest, kBottomY);
}

// The sums as the graph always worked them out: each term with its own sine
// or cosine of its own angle, from the library, in the widest real type.
WaveformSums SumsTermByTerm(const Coefficients& coef) {
  constexpr long double kPi = std::numbers::pi_v<long double>;
  WaveformSums sums;
  for (int i = 0; i < kGraphPointCount; ++i) {
    long double sum = 1.0L;
    for (int k = 1; k <= kPartialCount; ++k) {
      const long double angle = static_cast<long double>(2 * k * i) * kPi / 100.0L;
      sum += static_cast<long double>(coef[kSineRow][k]) * std::sin(angle);
    }
    for (int k = 1; k <= kPartialCount; ++k) {
      const long double angle = static_cast<long double>(2 * k * i) * kPi / 100.0L;
      sum += static_cast<long double>(coef[kCosineRow][k]) * std::cos(angle);
    }
    sums[static_cast<std::size_t>(i)] = sum;
  }
  return sums;
}

// Each slider alone at levels that reach every bit of its terms (the ends,
// the smallest steps, odd and even values), every slider at once with levels
// from a fixed pseudo-random sequence, and the level sets above.
std::vector<std::vector<Level>> SliderSettings() {
  std::vector<std::vector<Level>> settings;
  for (int row = 1; row <= 2; ++row) {
    for (int partial = 1; partial <= kPartialCount; ++partial) {
      for (const int level : {-100, -99, -37, -1, 1, 2, 50, 73, 100}) {
        settings.push_back({{row, partial, level}});
      }
    }
  }
  unsigned state = 12345;
  for (int set = 0; set < 100; ++set) {
    std::vector<Level> levels;
    for (int row = 1; row <= 2; ++row) {
      for (int partial = 1; partial <= kPartialCount; ++partial) {
        state = state * 1103515245u + 12345u;
        levels.push_back({row, partial, static_cast<int>((state >> 16) % 201) - 100});
      }
    }
    settings.push_back(levels);
  }
  for (const LevelSet& set : kLevelSets) {
    settings.push_back(set.levels);
  }
  return settings;
}

TEST(WaveformPoints, SumsAreTheSameToTheLastBitAsWorkedOutTermByTerm) {
  const std::vector<std::vector<Level>> settings = SliderSettings();
  for (std::size_t n = 0; n < settings.size(); ++n) {
    SCOPED_TRACE("level setting " + std::to_string(n));
    const Coefficients coef = CoefficientsOf(settings[n]);
    const WaveformSums expected = SumsTermByTerm(coef);
    const WaveformSums sums = WaveformSumsOf(coef);
    for (std::size_t i = 0; i < sums.size(); ++i) {
      // Equal values with equal signs have equal bits.
      ASSERT_TRUE(sums[i] == expected[i] && std::signbit(sums[i]) == std::signbit(expected[i]))
          << "point " << i;
    }
  }
}

TEST(WaveformPoints, ATallerWindowMovesThePointsDownByTheDifference) {
  const Coefficients coef = CoefficientsOf({{1, 1, 100}, {1, 3, 30}, {2, 2, -40}});
  const GraphPoints at617 = WaveformPoints(coef, kGraphFrame, kHeight);
  const GraphPoints at700 = WaveformPoints(coef, kGraphFrame, 700);
  for (std::size_t i = 0; i < at617.size(); ++i) {
    EXPECT_EQ(at700[i].x, at617[i].x);
    EXPECT_EQ(at700[i].y, at617[i].y + 83);
  }
}

}  // namespace
}  // namespace klangvirke
