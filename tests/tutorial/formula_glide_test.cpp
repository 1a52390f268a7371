// The formula sequence on the window: pieces fading out, gliding and fading
// in, the labels that follow their pieces, and the example tone at the end.
#include "tutorial_window.h"

namespace klangvirke {
namespace {

using platform::kBlack;
using platform::kGray;
using platform::kSilver;
using testing::TutorialWindow;

class FormulaGlide : public TutorialWindow {
 protected:
  void SetUp() override { Open(); }

  std::vector<int> Lefts(std::initializer_list<int> pieces) const {
    std::vector<int> lefts;
    for (const int k : pieces) {
      lefts.push_back(Piece(k).Left());
    }
    return lefts;
  }

  // Ticks to the end of the sequence, noting the step after every tick of
  // the formula sequence and checking at each that the labels follow their
  // pieces.
  std::vector<int> StepsToTheEnd() {
    std::vector<int> steps;
    // Runs until both the curve glide and the formula sequence have stopped. The limit of 60 ticks
    // ends the loop if a timer never switches itself off.
    for (int tick = 0; tick < 60 && (form.KurveGlid.Enabled() || form.TimerFormelglid.Enabled());
         ++tick) {
      // Read before the tick, because the last tick of the sequence disables the timer and its
      // step, 0, must still be recorded.
      const bool running = form.TimerFormelglid.Enabled();
      Tick();
      if (running) {
        steps.push_back(form.Tutorial.FormulaStep);
        ExpectLabelsFollowTheirPieces();
      }
    }
    return steps;
  }

  void ExpectLabelsFollowTheirPieces() const {
    EXPECT_EQ(form.LabelHVOR.Visible(), form.F11.Visible()) << "step " << form.Tutorial.FormulaStep;
    EXPECT_EQ(form.LabelHVOR.GetFont().color, form.F11.GetFont().color);
    EXPECT_EQ(form.F11Label.GetFont().color, form.F11.GetFont().color);
    EXPECT_EQ(form.F11labela.GetFont().color, form.F11.GetFont().color);
    EXPECT_EQ(form.F12label.GetFont().color, form.F12.GetFont().color);
    // The index label F5label goes with piece 8, not piece 5: piece 5 is in every formula, while
    // piece 8 is only in the composite ones, where the a has an index.
    EXPECT_EQ(form.F5label.Visible(), form.F8.Visible()) << "step " << form.Tutorial.FormulaStep;
    EXPECT_EQ(form.F5label.GetFont().color, form.F8.GetFont().color);
  }
};

TEST_F(FormulaGlide, TheFirstFormulaFadesInAndItsToneFollows) {
  // No curve is selected yet, so no piece has to leave or glide, and the three pieces appear at
  // their final places at step 33.
  form.RbSNej.UserClick();
  TickUntilStep(33);
  EXPECT_EQ(ShownPieces(), (std::set<int>{1, 5, 7}));
  EXPECT_EQ(Lefts({1, 5, 7}), (std::vector<int>{208, 280, 438}));
  EXPECT_EQ(PieceColor(1), kSilver);
  EXPECT_FALSE(form.LabelHVOR.Visible());
  EXPECT_FALSE(form.F5label.Visible());  // the a of a sine has no index
  TickUntilStep(35);
  EXPECT_EQ(PieceColor(5), kGray);
  TickUntilStep(37);
  EXPECT_EQ(PieceColor(7), kBlack);
  // The pieces are already black at step 37, but the tone waits for the last step.
  EXPECT_TRUE(window.sound.Played().empty());
  TickUntilStep(0);  // step 40 ends the sequence
  EXPECT_FALSE(form.TimerFormelglid.Enabled());
  ASSERT_EQ(window.sound.Played().size(), 1u);
}

TEST_F(FormulaGlide, FromSineToCompositeThePiecesGlideInFifteenFrames) {
  Choose(form.RbSNej);
  form.RbSJa.UserClick();
  TickUntilStep(15);
  EXPECT_EQ(Lefts({1, 5, 7}), (std::vector<int>{208, 280, 438}));
  TickUntilStep(16);
  // At step 16 a staying piece has gone one fifteenth of its way, rounded: piece 1 stands at (14 *
  // 208 + 51) / 15 = 197.5, so 198.
  EXPECT_EQ(Lefts({1, 5, 7}), (std::vector<int>{198, 274, 432}));
  EXPECT_EQ(ShownPieces(), (std::set<int>{1, 5, 7}));
  // Starts with the position of step 16; the loop adds one for each of steps 17 to 30, which makes
  // the fifteen frames.
  std::vector<int> f1Lefts = {Piece(1).Left()};
  while (form.Tutorial.FormulaStep < 30) {
    Tick();
    f1Lefts.push_back(Piece(1).Left());
  }
  EXPECT_EQ(f1Lefts.size(), 15u);
  EXPECT_EQ(Lefts({1, 5, 7}), (std::vector<int>{51, 188, 346}));
  TickUntilStep(33);
  EXPECT_EQ(ShownPieces(), (std::set<int>{1, 3, 4, 5, 7, 8, 10}));
  EXPECT_EQ(Lefts({3, 4, 8, 10}), (std::vector<int>{123, 156, 383, 592}));
  for (const int k : {3, 4, 8, 10}) {
    EXPECT_EQ(PieceColor(k), kSilver) << k;
  }
  // Staying pieces keep their black while the new ones fade in around them.
  EXPECT_EQ(PieceColor(1), kBlack);
  EXPECT_TRUE(form.F5label.Visible());
  EXPECT_EQ(form.F5label.GetFont().color, kSilver);
  TickUntilStep(35);
  EXPECT_EQ(PieceColor(8), kGray);
  TickUntilStep(37);
  for (const int k : {1, 3, 4, 5, 7, 8, 10}) {
    EXPECT_EQ(PieceColor(k), kBlack) << k;
  }
  // Compared as a difference, since the earlier choice of formula 1 may have played its own tone.
  const std::size_t played = window.sound.Played().size();
  TickUntilStep(0);
  EXPECT_EQ(window.sound.Played().size(), played + 1);
}

TEST_F(FormulaGlide, DroppingTheEnvelopeFadesItOutAndGlidesInSixFrames) {
  form.CheckboxLyd.UserClick();
  ReachCurve(4);
  form.RbSINej.UserClick();  // formula 4 -> 2
  TickUntilStep(1);
  // Piece 2 is in formula 4 but not in formula 2, so it fades before anything glides: black, gray
  // by step 5, silver by step 7 and hidden by step 9.
  EXPECT_EQ(PieceColor(2), kBlack);
  TickUntilStep(5);
  EXPECT_EQ(PieceColor(2), kGray);
  TickUntilStep(7);
  EXPECT_EQ(PieceColor(2), kSilver);
  EXPECT_TRUE(Piece(2).Visible());
  TickUntilStep(9);
  EXPECT_FALSE(Piece(2).Visible());
  const std::vector<int> steps = StepsToTheEnd();
  // The steps after each tick: moves at 16, 19, 22, 25, 28 and 30.
  const std::vector<int> expected = {10, 11, 12, 13, 14, 15, 18, 21, 24, 27, 29,
                                     30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 0};
  // Each glide tick also skips ahead: the one that moves at 16 leaves the step at 18, so the next
  // moves at 19. The tick at 28 skips one step instead of two, so that the final move at 30 is not
  // jumped over.
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(ShownPieces(), (std::set<int>{1, 3, 4, 5, 7, 8, 10}));
  EXPECT_EQ(Lefts({1, 3, 4, 5, 7, 8, 10}), (std::vector<int>{51, 123, 156, 188, 346, 383, 592}));
  for (const int k : {1, 3, 4, 5, 7, 8, 10}) {
    EXPECT_EQ(PieceColor(k), kBlack) << k;
  }
}

TEST_F(FormulaGlide, TheShortFormTakesThirtyOneTicksAndTheLongFormForty) {
  form.CheckboxLyd.UserClick();
  ReachCurve(4);
  form.RbSINej.UserClick();  // envelope off: short
  // The skips at 16, 19, 22 and 25 save two ticks each and the one at 28 saves one: 40 - 9 = 31.
  EXPECT_EQ(StepsToTheEnd().size(), 31u);
  form.RbSNej.UserClick();  // tone kind: long
  EXPECT_EQ(StepsToTheEnd().size(), 40u);
}

TEST_F(FormulaGlide, SwitchingDampingOnShowsTheDampingPieceAndOffFadesIt) {
  form.CheckboxLyd.UserClick();
  ReachCurve(5);
  ASSERT_TRUE(form.LabelHVOR.Visible());
  EXPECT_EQ(Piece(11).Left(), 108);
  form.RbSIVIJa.UserClick();  // 5 -> 9: fifteen frames
  // Only the long form can be seen at steps 16 and 17; the short form goes from 15 straight to 18.
  TickUntilStep(16);
  EXPECT_EQ(Piece(11).Left(), 104);  // (14 * 108 + 48) / 15
  TickUntilStep(17);
  TickUntilStep(33);
  EXPECT_TRUE(Piece(12).Visible());
  EXPECT_EQ(Piece(12).Left(), 513);
  EXPECT_EQ(PieceColor(12), kSilver);
  EXPECT_EQ(form.F12label.GetFont().color, kSilver);
  // Piece 11 has moved left to make room: with its layout width of 449 it now ends at 497, before
  // piece 12 at 513. From 108 it would have reached 557.
  EXPECT_EQ(Piece(11).Left(), 48);
  StepsToTheEnd();
  EXPECT_EQ(PieceColor(12), kBlack);

  form.RbSIVINej.UserClick();  // 9 -> 5: six frames, the damping piece fades
  TickUntilStep(5);
  EXPECT_EQ(PieceColor(12), kGray);
  TickUntilStep(9);
  EXPECT_FALSE(Piece(12).Visible());
  const std::vector<int> steps = StepsToTheEnd();
  // Nine of the 31 ticks of the short form have already run to reach step 9.
  EXPECT_EQ(steps.size(), 31u - 9u);
  EXPECT_EQ(Piece(11).Left(), 108);
  EXPECT_EQ(ShownPieces(), (std::set<int>{1, 5, 6, 7, 11}));
  EXPECT_TRUE(form.LabelHVOR.Visible());
}

TEST_F(FormulaGlide, LabelsFollowTheirPiecesThroughEveryStep) {
  form.CheckboxLyd.UserClick();
  form.RbSJa.UserClick();
  StepsToTheEnd();
  // Starting from formula 2, these choices lead through 6, 5, 9 and 10 and back to 2, so pieces 8,
  // 11 and 12 each come and go. The label checks themselves run inside StepsToTheEnd.
  for (platform::RadioButton* choice :
       {&form.RbSIVJa, &form.RbSNej, &form.RbSIVIJa, &form.RbSJa, &form.RbSIVNej}) {
    choice->UserClick();
    StepsToTheEnd();
  }
  EXPECT_EQ(form.Tutorial.CurCurve, 2);
}

TEST_F(FormulaGlide, WithoutSoundTheLastStepOnlyStopsTheSequence) {
  form.CheckboxLyd.UserClick();
  // Comparing the whole settings shows that the last step skips preparing the tone as well as
  // playing it.
  const ToneSettings before = form.Settings;
  form.RbSJa.UserClick();
  Settle();
  EXPECT_TRUE(window.sound.Played().empty());
  EXPECT_EQ(form.Tutorial.FormulaStep, 0);
  EXPECT_TRUE(form.Settings == before);
}

TEST_F(FormulaGlide, FormulaTwelvesToneLeavesItsVibratoUntilClosing) {
  ReachCurve(12);
  // Longer than the 3000 ms of the tone, so the values below are what remains after it has ended.
  window.clock.Advance(5000);
  EXPECT_EQ(form.Settings.VibRate, 6);
  EXPECT_EQ(form.Settings.VibDepth, 12);
  EXPECT_EQ(form.Settings.VolCurveNo, 3);
  EXPECT_EQ(form.Settings.VibCurveNo, 3);
  form.BtTilbage.UserClick();
  // Closing puts back the user's depth and rate, here 0 and 0, but leaves the curve numbers as the
  // tone set them.
  EXPECT_EQ(form.Settings.VibRate, 0);
  EXPECT_EQ(form.Settings.VibDepth, 0);
  EXPECT_EQ(form.Settings.VolCurveNo, 3);
  EXPECT_EQ(form.Settings.VibCurveNo, 3);
}

// Closing while a sequence runs lets it finish, tone included, without
// showing a piece over the main screen; the user's vibrato still comes back.
TEST_F(FormulaGlide, ASequenceThatOutlivesTheTutorialKeepsTheUsersVibrato) {
  // SetUp has already opened the tutorial. It is closed here so that the vibrato set next is in
  // place before the opening that the test is about.
  form.BtTilbage.UserClick();
  form.SBVibratoDybde.SetPosition(50);
  form.SBVibratoFrekvens.SetPosition(7);
  Open();
  Choose(form.RbSNej);
  form.RbSIVJa.UserClick();  // formula 5: a tone with vibrato 12, 5
  Tick();
  Tick();
  form.BtTilbage.UserClick();
  const std::size_t played = window.sound.Played().size();
  Settle();
  EXPECT_EQ(window.sound.Played().size(), played + 1);
  // The late tone has its own depth 12 and rate 5, and neither may remain in place of the user's
  // 50 and 7.
  EXPECT_EQ(form.Settings.VibDepth, 50);
  EXPECT_EQ(form.Settings.VibRate, 7);
  EXPECT_EQ(ShownPieces(), std::set<int>{});
  EXPECT_FALSE(form.LabelHVOR.Visible());
  // Opened again, the tutorial shows its pieces as before.
  Open();
  Choose(form.RbSJa);
  EXPECT_EQ(ShownPieces(), (std::set<int>{1, 3, 4, 5, 7, 8, 10}));
}

}  // namespace
}  // namespace klangvirke
