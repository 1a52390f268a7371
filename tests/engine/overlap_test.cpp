/*
 * Pins down how the volume factor follows from the settings. The largest number of tones sounding
 * at once is counted on a grid of 100 ms, and fifty per tone is divided by that number. The table
 * runs both steps in turn, while the tests around it check the rounding and the division alone.
 */
#include "engine/overlap.h"
#include "engine/round_half_even.h"

#include <gtest/gtest.h>

namespace klangvirke {
namespace {

TEST(RoundHalfEven, SendsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(24.5), 24);
  EXPECT_EQ(RoundHalfEven(25.5), 26);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(66.666), 67);
  EXPECT_EQ(RoundHalfEven(-0.5), 0);
}

struct OverlapCase {
  const char* name;
  int tones;
  // Index 0 is filler, so tone 1's start is the second number.
  OneBased<int, kMaxTones> starts;
  int length;
  int overlap;
  int factor;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const OverlapCase& c, std::ostream* os) {
  *os << c.name;
}

class MaxOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(MaxOverlapTest, CountsTonesOnTheHundredMillisecondGrid) {
  ToneSettings s = StartToneSettings();
  s.ToneCount = GetParam().tones;
  s.ToneStart = GetParam().starts;
  s.ToneLength = GetParam().length;
  EXPECT_EQ(MaxOverlap(s), GetParam().overlap);
  EXPECT_EQ(VolumeFactor(s.ToneCount, MaxOverlap(s)), GetParam().factor);
}

// Both ends of a tone count, so one ending at 2500 meets one starting there: 50 * 2 / 2 = 50.
// Tones that share only 2510 to 2550 have no multiple of 100 in common and count as one.
INSTANTIATE_TEST_SUITE_P(
    Tones, MaxOverlapTest,
    ::testing::Values(OverlapCase{"OneTone", 1, {0, 0, 0, 0, 0}, 2500, 1, 50},
                      OverlapCase{"OneShortTone", 1, {0, 0, 0, 0, 0}, 100, 1, 50},
                      OverlapCase{"FourTonesApart", 4, {0, 0, 1000, 2000, 3000}, 800, 1, 200},
                      OverlapCase{"TonesThatTouchCountTwice", 2, {0, 0, 2500, 0, 0}, 2500, 2, 50},
                      OverlapCase{"OverlapBetweenGridPoints", 2, {0, 0, 2510, 0, 0}, 2550, 1, 100},
                      OverlapCase{"ThreeTogether", 3, {0, 0, 0, 0, 0}, 1000, 3, 50},
                      OverlapCase{"FourInTwoPairs", 4, {0, 0, 0, 3000, 3000}, 2000, 2, 100},
                      // The tones beyond the count are not counted, wherever they start.
                      OverlapCase{"UnusedTonesIgnored", 2, {0, 0, 4000, 0, 0}, 1000, 1, 100}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(VolumeFactor, GivesFiftyPerToneDividedByTheOverlap) {
  // Row and column 0 are unused; 200 / 3 = 66.67 gives 67.
  const int expected[5][5] = {
      {}, {0, 50}, {0, 100, 50}, {0, 150, 75, 50}, {0, 200, 100, 67, 50},
  };
  for (int tones = 1; tones <= 4; ++tones) {
    for (int overlap = 1; overlap <= tones; ++overlap) {
      EXPECT_EQ(VolumeFactor(tones, overlap), expected[tones][overlap]) << tones << "/" << overlap;
    }
  }
}

}  // namespace
}  // namespace klangvirke
