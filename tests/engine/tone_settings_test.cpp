/*
 * Checks the settings a sound starts from and how partial levels become coefficients. Each level
 * is divided by the summed amplitudes of the partials plus 0.01, where a partial's amplitude is
 * the root of its squared sine and cosine levels. Coefficients and total are derived values, so a
 * test that changes levels calls NormalisePartials before reading them.
 */
#include "engine/tone_settings.h"

#include <gtest/gtest.h>

namespace klangvirke {
namespace {

TEST(StartToneSettings, HoldsTheStartValues) {
  const ToneSettings s = StartToneSettings();
  EXPECT_EQ(s.SampleRate, 22050);
  EXPECT_EQ(s.ToneCount, 1);
  // In tenths of a hertz, so 4400 is 440 Hz; index 0 is filler.
  EXPECT_EQ(s.ToneFreq, (OneBased<int, kMaxTones>{0, 4400, 3300, 2750, 4400}));
  EXPECT_EQ(s.ToneStart, (OneBased<int, kMaxTones>{}));
  EXPECT_EQ(s.ToneLength, 2500);
  EXPECT_EQ(s.Volume, 100);
  EXPECT_EQ(s.PartialLevel[kSineRow],
            (OneBased<int, kPartialCount>{0, 100, 50, 30, 25, 20, 10, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(s.PartialLevel[kCosineRow], (OneBased<int, kPartialCount>{}));
  EXPECT_EQ(s.VolCurveNo, 1);
  EXPECT_EQ(s.VibCurveNo, 1);
  EXPECT_EQ(s.VibDepth, 0);
  EXPECT_EQ(s.VibRate, 0);
  // The coefficients are already normalised: the levels add up to 235.
  EXPECT_DOUBLE_EQ(s.CoefTotal, 235);
  EXPECT_DOUBLE_EQ(s.PartialCoef[kSineRow][1], 100 / 235.01);
}

struct Normalisation {
  const char* name;
  OneBased<int, kPartialCount> sine;
  OneBased<int, kPartialCount> cosine;
  double total;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const Normalisation& c, std::ostream* os) {
  *os << c.name;
}

class NormalisationTest : public ::testing::TestWithParam<Normalisation> {};

// Signs survive: 60 and -80 in one partial give a total of sqrt(3600 + 6400) = 100 and
// coefficients of 60 / 100.01 and -80 / 100.01.
TEST_P(NormalisationTest, DividesEveryLevelByTheTotalAmplitudePlusAHundredth) {
  ToneSettings s = StartToneSettings();
  s.PartialLevel[kSineRow] = GetParam().sine;
  s.PartialLevel[kCosineRow] = GetParam().cosine;
  NormalisePartials(s);
  // The total may be off by a few last places, but the quotients below are compared exactly, so
  // multiplying by a rounded reciprocal could fail.
  EXPECT_DOUBLE_EQ(s.CoefTotal, GetParam().total);
  for (int k = 1; k <= kPartialCount; ++k) {
    EXPECT_EQ(s.PartialCoef[kSineRow][k], GetParam().sine[k] / (GetParam().total + 0.01)) << k;
    EXPECT_EQ(s.PartialCoef[kCosineRow][k], GetParam().cosine[k] / (GetParam().total + 0.01)) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, NormalisationTest,
    ::testing::Values(
        Normalisation{"AllZero", {}, {}, 0}, Normalisation{"FirstPartialOnly", {0, 100}, {}, 100},
        Normalisation{"SineAndCosineOfOnePartial", {0, 0, 0, 60}, {0, 0, 0, -80}, 100},
        Normalisation{"StartLevels", {0, 100, 50, 30, 25, 20, 10}, {}, 235},
        Normalisation{"EveryLevelFull",
                      {0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                      {0, -100, -100, -100, -100, -100, -100, -100, -100, -100, -100, -100, -100},
                      12 * 141.42135623730950}),
    [](const auto& row) { return std::string(row.param.name); });

// The added hundredth keeps the divisor at 0.01, so the result is 0 / 0.01 and not NaN.
TEST(NormalisePartials, AllZeroLevelsGiveZeroCoefficientsWithoutDividingByZero) {
  ToneSettings s = StartToneSettings();
  s.PartialLevel = {};
  NormalisePartials(s);
  for (int row = 1; row <= 2; ++row) {
    for (int k = 1; k <= kPartialCount; ++k) {
      EXPECT_EQ(s.PartialCoef[row][k], 0.0);
    }
  }
}

// A second call must start from the levels again; dividing the coefficients once more would change
// them.
TEST(NormalisePartials, IsIdempotent) {
  ToneSettings s = StartToneSettings();
  s.PartialLevel[kCosineRow][4] = -37;
  NormalisePartials(s);
  const ToneSettings once = s;
  NormalisePartials(s);
  EXPECT_EQ(s.PartialCoef, once.PartialCoef);
  EXPECT_EQ(s.CoefTotal, once.CoefTotal);
}

}  // namespace
}  // namespace klangvirke
