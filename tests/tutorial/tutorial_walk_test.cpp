// A user's whole walk through the tutorial: every one of the twelve curves
// reached through the radio buttons, each with its formula on the screen
// and its example tone played.
#include <array>

#include "engine/image_builders.h"
#include "tutorial_window.h"

namespace klangvirke {
namespace {

// What one click must lead to. The choice is applied on top of those already made, so a stop's
// curve depends on the stops before it: RbSJa leads to curve 2 at first, but from curve 7 to curve
// 8. Moving or removing a row therefore changes what later rows should expect.
struct Stop {
  const char* choice;  // the radio button clicked
  int curve;
  std::set<int> pieces;
  bool composite;
  int volCurve, vibCurve, vibDepth, vibRate, lengthMs;
};

// One click per stop; together they visit all twelve curves.
const Stop kWalk[] = {
    {"RbSNej", 1, {1, 5, 7}, false, 1, 1, 0, 0, 2000},
    {"RbSJa", 2, {1, 3, 4, 5, 7, 8, 10}, true, 1, 1, 0, 0, 2000},
    {"RbSIJa", 4, {1, 2, 3, 4, 5, 7, 8, 10}, true, 4, 1, 0, 0, 2000},
    {"RbSNej", 3, {1, 2, 5, 7}, false, 4, 1, 0, 0, 2000},
    {"RbSIVJa", 7, {1, 2, 5, 6, 7, 11}, false, 3, 1, 12, 5, 3000},
    {"RbSJa", 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true, 3, 1, 12, 5, 3000},
    {"RbSIVIJa", 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true, 3, 3, 12, 6, 3000},
    {"RbSNej", 11, {1, 2, 5, 6, 7, 11, 12}, false, 3, 3, 12, 5, 3000},
    {"RbSINej", 9, {1, 5, 6, 7, 11, 12}, false, 1, 3, 12, 5, 3000},
    {"RbSJa", 10, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true, 1, 3, 12, 5, 3000},
    {"RbSIVINej", 6, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true, 1, 1, 12, 5, 3000},
    {"RbSNej", 5, {1, 5, 6, 7, 11}, false, 1, 1, 12, 5, 3000},
};

// Sine coefficients of partials 1 to 7, stored from index 0; ToneOf shifts them by one because the
// partials count from 1.
constexpr std::array<double, 7> kCompositeSines = {0.2, 0.34, 0.22, 0.09, 0.12, 0.04, 0.05};

// The settings the stop's tone must be made from, written out independently
// of the program's own table.
ToneSettings ToneOf(const Stop& stop, const ToneSettings& user) {
  // Starting from the user's settings demands that whatever the tone does not set stays as the
  // user had it.
  ToneSettings s = user;
  // Both rows are emptied first, so no partial of the user's own sound may remain in the expected
  // tone.
  for (int k = 1; k <= kPartialCount; ++k) {
    s.PartialCoef[kSineRow][k] = 0;
    s.PartialCoef[kCosineRow][k] = 0;
  }
  if (stop.composite) {
    for (std::size_t k = 0; k < kCompositeSines.size(); ++k) {
      s.PartialCoef[kSineRow][k + 1] = kCompositeSines[k];
    }
  } else {
    s.PartialCoef[kSineRow][1] = 1.0;
  }
  s.VolCurveNo = stop.volCurve;
  s.VibCurveNo = stop.vibCurve;
  s.VibDepth = stop.vibDepth;
  s.VibRate = stop.vibRate;
  return s;
}

class TutorialWalk : public testing::TutorialWindow {};

TEST_F(TutorialWalk, EveryCurveShowsItsFormulaAndPlaysItsTone) {
  // Copied before opening, because the example tones overwrite form.Settings.
  const ToneSettings user = form.Settings;
  Open();
  std::set<int> visited;
  for (const Stop& stop : kWalk) {
    SCOPED_TRACE(std::string(stop.choice) + " to curve " + std::to_string(stop.curve));
    // Find returns a general control; the cast gives null if the name is missing or belongs to
    // another kind, and the assertion then ends the test.
    auto* choice = dynamic_cast<platform::RadioButton*>(form.Form1.Find(stop.choice));
    ASSERT_NE(choice, nullptr);
    const std::size_t played = window.sound.Played().size();
    Choose(*choice);
    EXPECT_EQ(form.Tutorial.CurCurve, stop.curve);
    visited.insert(form.Tutorial.CurCurve);
    EXPECT_EQ(ShownPieces(), stop.pieces);
    for (const int k : stop.pieces) {
      EXPECT_EQ(Piece(k).Left(), form.Tutorial.Placement.PieceLeft[stop.curve][k]) << "piece " << k;
      EXPECT_EQ(PieceColor(k), platform::kBlack) << "piece " << k;
    }
    EXPECT_EQ(form.LabelHVOR.Visible(), stop.curve >= 5);
    EXPECT_EQ(form.F5label.Visible(), stop.composite);
    // Choose waits until the glide and the formula sequence are over, so by now the click must
    // have added exactly one sound.
    ASSERT_EQ(window.sound.Played().size(), played + 1);
    PlayToneArgs args;
    args.LengthMs = stop.lengthMs;
    args.Freq1 = 600.0;
    args.VolFactor = 50;
    // Built from the user's settings rather than the previous stop's, so leftovers show up: going
    // from curve 4 to 3 must clear partials 2 to 7.
    const ToneSettings tone = ToneOf(stop, user);
    EXPECT_TRUE(form.Settings == tone);
    EXPECT_EQ(window.sound.Played().back(), BuildWaveImage(tone, args));
  }
  // Twelve stops and twelve different curves: none is visited twice.
  EXPECT_EQ(visited.size(), 12u);
  form.BtTilbage.UserClick();
  // The last stop set depth 12 and rate 5; closing must put the user's own values back.
  EXPECT_EQ(form.Settings.VibDepth, user.VibDepth);
  EXPECT_EQ(form.Settings.VibRate, user.VibRate);
}

}  // namespace
}  // namespace klangvirke
