// The example tone of each tutorial formula: what it writes into the tone
// settings and what it asks PlayTones to play.
#include "tutorial/example_tone.h"

#include <gtest/gtest.h>

#include <array>

namespace klangvirke {
namespace {

// Settings as a user might have left them: every value the tone may write
// differs from what it writes.
ToneSettings UsedSettings() {
  ToneSettings s = StartToneSettings();
  for (int k = 1; k <= kPartialCount; ++k) {
    s.PartialCoef[kSineRow][k] = 0.5;
    s.PartialCoef[kCosineRow][k] = -0.25;
  }
  s.VolCurveNo = 7;
  s.VibCurveNo = 9;
  s.VibDepth = 345;
  s.VibRate = 21;
  return s;
}

struct Expected {
  int q;
  bool composite;
  int volCurve, vibCurve, vibDepth, vibRate, lengthMs;
};

// Must equal the VibDepth that UsedSettings sets. Formulas 1 to 4 turn the vibrato off by writing
// rate 0 and leave the depth alone, so 345 has to survive them.
constexpr int kUserDepth = 345;

TEST(ExampleTone, EveryFormulaHasItsTone) {
  const Expected table[] = {
      {1, false, 1, 1, kUserDepth, 0, 2000}, {2, true, 1, 1, kUserDepth, 0, 2000},
      {3, false, 4, 1, kUserDepth, 0, 2000}, {4, true, 4, 1, kUserDepth, 0, 2000},
      {5, false, 1, 1, 12, 5, 3000},         {6, true, 1, 1, 12, 5, 3000},
      {7, false, 3, 1, 12, 5, 3000},         {8, true, 3, 1, 12, 5, 3000},
      {9, false, 1, 3, 12, 5, 3000},         {10, true, 1, 3, 12, 5, 3000},
      {11, false, 3, 3, 12, 5, 3000},        {12, true, 3, 3, 12, 6, 3000},
  };
  const std::array<double, 12> sine = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Only the first seven partials are non-zero. The zeros after them check that the 0.5 left in
  // the higher sine partials is overwritten too.
  const std::array<double, 12> composite = {0.2, 0.34, 0.22, 0.09, 0.12, 0.04, 0.05, 0, 0, 0, 0, 0};
  for (const Expected& e : table) {
    ToneSettings s = UsedSettings();
    const auto args = PrepareExampleTone(s, e.q);
    // A fatal check, because args is dereferenced below and an empty optional must not get that
    // far.
    ASSERT_TRUE(args.has_value()) << e.q;
    const auto& coefs = e.composite ? composite : sine;
    for (int k = 1; k <= kPartialCount; ++k) {
      // Partials count from 1 and the lists from 0, so partial 1 is checked against coefs[0].
      // EXPECT_EQ compares doubles exactly, so a value that is off by rounding fails.
      EXPECT_EQ(s.PartialCoef[kSineRow][k], coefs[k - 1]) << "formula " << e.q << " sine " << k;
      EXPECT_EQ(s.PartialCoef[kCosineRow][k], 0.0) << "formula " << e.q << " cosine " << k;
    }
    EXPECT_EQ(s.VolCurveNo, e.volCurve) << e.q;
    EXPECT_EQ(s.VibCurveNo, e.vibCurve) << e.q;
    EXPECT_EQ(s.VibDepth, e.vibDepth) << e.q;
    EXPECT_EQ(s.VibRate, e.vibRate) << e.q;
    EXPECT_EQ(args->NTones, 1);
    EXPECT_EQ(args->LengthMs, e.lengthMs) << e.q;
    EXPECT_EQ(args->Freq1, 600.0);
    EXPECT_EQ(args->Freq2, 0.0);
    EXPECT_EQ(args->Freq3, 0.0);
    EXPECT_EQ(args->Freq4, 0.0);
    EXPECT_EQ(args->Delay2Ms, 0);
    EXPECT_EQ(args->Delay3Ms, 0);
    EXPECT_EQ(args->Delay4Ms, 0);
    EXPECT_EQ(args->VolFactor, 50);
  }
}

TEST(ExampleTone, TheUsersOtherSettingsStay) {
  ToneSettings s = UsedSettings();
  // Formula 12 writes depth and rate as well as coefficients and curve numbers, so it has the most
  // writes that could spill into the fields compared below.
  PrepareExampleTone(s, 12);
  const ToneSettings before = UsedSettings();
  EXPECT_EQ(s.SampleRate, before.SampleRate);
  EXPECT_EQ(s.ToneFreq, before.ToneFreq);
  EXPECT_EQ(s.ToneLength, before.ToneLength);
  EXPECT_EQ(s.Volume, before.Volume);
  EXPECT_EQ(s.PartialLevel, before.PartialLevel);
  EXPECT_EQ(s.CoefTotal, before.CoefTotal);
}

TEST(ExampleTone, FormulaZeroPlaysNothingButHasClearedTheTone) {
  ToneSettings s = UsedSettings();
  // An empty result does not mean untouched settings: the coefficients are zeroed and both curve
  // numbers become 1. The vibrato rate keeps its 21, unlike formulas 1 to 4, which write 0.
  EXPECT_FALSE(PrepareExampleTone(s, 0).has_value());
  for (int k = 1; k <= kPartialCount; ++k) {
    EXPECT_EQ(s.PartialCoef[kSineRow][k], 0.0) << k;
    EXPECT_EQ(s.PartialCoef[kCosineRow][k], 0.0) << k;
  }
  EXPECT_EQ(s.VolCurveNo, 1);
  EXPECT_EQ(s.VibCurveNo, 1);
  EXPECT_EQ(s.VibDepth, kUserDepth);
  EXPECT_EQ(s.VibRate, 21);
}

}  // namespace
}  // namespace klangvirke
