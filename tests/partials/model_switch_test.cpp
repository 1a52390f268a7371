// The switch between the simple and the extended model: what each view
// shows, the sine levels carried between the views, the lock that stops the
// carrying once the simple sliders cannot show the partials, and the value
// panels that open the value entry.
#include <array>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "extended_fixture.h"

namespace klangvirke {
namespace {

using platform::Control;

// The button's caption names the model a click leads to, not the one on show, so the started
// window, which is in the simple view, carries this text.
const char* const kToExtended = "SKIFT TIL UDVIDET MODEL - med grafen for svingning";
const char* const kToSimple = "SKIFT TIL SIMPEL MODEL - med indhyldning og vibrato";
// Levels in hundredths at start-up, indexed by partial from 1; element 0 is only padding. Partial
// 2 has level 50, which puts its simple slider at 100 - 50 = 50 and its sine slider in the
// extended view at -50.
const std::array<int, 13> kStartLevels = {0, 100, 50, 30, 25, 20, 10, 0, 0, 0, 0, 0, 0};

// The controls of the simple view that the extended view hides (those of
// tone 1; tones 2 to 4 follow the tone count).
std::vector<const Control*> SimpleViewControls(const TForm1& f) {
  return {&f.GbFrekvens,          &f.GbIndhyldning, &f.BtnSkiftBaereFunk, &f.GbVibrato,
          &f.BtnSkiftVibratoFunk, &f.RBEnToner,     &f.RBToToner,         &f.RBTreToner,
          &f.RBFireToner,         &f.SBToneEn,      &f.LblToneEn};
}

// These go the opposite way to the simple view's controls: shown in the extended view, hidden in
// the simple one.
std::vector<const Control*> WaveShapePresets(const TForm1& f) {
  return {&f.BtSavtak, &f.BtTrekant, &f.BtFirkant};
}

void ExpectVisible(const std::vector<const Control*>& controls, bool visible) {
  for (const Control* c : controls) {
    EXPECT_EQ(c->Visible(), visible) << c->Name();
  }
}

void ExpectHeadingsVisible(const TForm1& f, bool visible) {
  for (int k = 1; k <= kPartialCount; ++k) {
    EXPECT_EQ(f.CbPanel[k]->Visible(), visible) << f.CbPanel[k]->Name();
  }
}

// The bevel follows the enabled state: raised while a panel can be clicked, none while it is
// locked. The helper demands one state for all partials, so it does not fit a locked window in
// which code has moved a slider, because that slider is enabled again while its panel is not.
void ExpectSimpleModelEnabled(const TForm1& f, bool enabled) {
  for (int k = 1; k <= kPartialCount; ++k) {
    EXPECT_EQ(f.PartialSlider[k]->Enabled(), enabled) << f.PartialSlider[k]->Name();
    EXPECT_EQ(f.PartialPanel[k]->Enabled(), enabled) << f.PartialPanel[k]->Name();
    EXPECT_EQ(f.PartialPanel[k]->BevelOuter(),
              enabled ? platform::Bevel::Raised : platform::Bevel::None)
        << f.PartialPanel[k]->Name();
  }
}

// --- The two views ---------------------------------------------------------

TEST_F(ExtendedModel, TheExtendedViewReplacesTheFrequencyGroupAndTheCurveEditors) {
  ASSERT_EQ(form.Button2.Caption(), kToExtended);
  ToExtendedView();
  EXPECT_EQ(form.Button2.Caption(), kToSimple);
  // Kind 2 is the extended model's resting kind. The value entry reads it when it opens, so the
  // switch has to set it along with the view, and has to put 1 back on the return.
  EXPECT_EQ(form.Entry.Kind, 2);
  EXPECT_TRUE(form.GbPar.Visible()) << "the extended group lies over the simple one";
  ExpectHeadingsVisible(form, true);
  ExpectVisible(SimpleViewControls(form), false);
  ExpectVisible(WaveShapePresets(form), true);
  EXPECT_EQ(form.LHelp1.Caption(), "OVERTONER - den udvidede model:");
  EXPECT_EQ(form.Help.LastTopic, 5);
}

TEST_F(ExtendedModel, SwitchingBackBringsTheSimpleViewBack) {
  ToExtendedView();
  ToSimpleView();
  EXPECT_EQ(form.Button2.Caption(), kToExtended);
  EXPECT_EQ(form.Entry.Kind, 1);
  ExpectHeadingsVisible(form, false);
  ExpectVisible(SimpleViewControls(form), true);
  ExpectVisible(WaveShapePresets(form), false);
  // Topic 5 is left over from the switch to the extended view.
  EXPECT_EQ(form.Help.LastTopic, 5) << "the way back shows no help";
}

TEST_F(ExtendedModel, EachSwitchClosesTopic61UntilTheCurveRedrawOpensIt) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "to the extended view" : "to the simple view");
    form.Button2.UserClick();
    EXPECT_FALSE(form.Help.TopicOpen[61]);
    EXPECT_TRUE(form.TimerOpdaterIndhyld.Enabled()) << "the curve redraw is requested";
    // Advancing the clock lets the requested redraw run. It must happen in each round, since the
    // topic has to be open again before the next switch can be seen to close it.
    Settle();
    EXPECT_TRUE(form.Help.TopicOpen[61]);
    EXPECT_FALSE(form.TimerOpdaterIndhyld.Enabled());
  }
}

TEST(ExtendedModelToneCount, OnlyTheChosenTonesComeBackWithTheSimpleView) {
  for (int count = 1; count <= kMaxTones; ++count) {
    SCOPED_TRACE("tone count " + std::to_string(count));
    // A new window for each count, so that every round begins in the simple view with no tone
    // choice left from the round before.
    testing::HeadlessForm window;
    TForm1& form = window.form;
    platform::RadioButton* choices[] = {&form.RBEnToner, &form.RBToToner, &form.RBTreToner,
                                        &form.RBFireToner};
    choices[count - 1]->SetChecked(true);
    ASSERT_EQ(form.Settings.ToneCount, count);
    form.Button2.UserClick();
    for (int tone = 1; tone <= kMaxTones; ++tone) {
      EXPECT_FALSE(form.ToneSlider(tone).Visible()) << "extended, tone " << tone;
      EXPECT_FALSE(form.TonePanel(tone).Visible()) << "extended, tone " << tone;
    }
    form.Button2.UserClick();
    for (int tone = 1; tone <= kMaxTones; ++tone) {
      // The return must follow the tone count instead of showing everything it hid: with a count
      // of 2, tones 1 and 2 come back while 3 and 4 stay hidden.
      EXPECT_EQ(form.ToneSlider(tone).Visible(), tone <= count) << "simple, tone " << tone;
      EXPECT_EQ(form.TonePanel(tone).Visible(), tone <= count) << "simple, tone " << tone;
    }
  }
}

// --- Carrying the sine levels ------------------------------------------------

TEST_F(ExtendedModel, TheFirstSwitchPutsTheSimpleLevelsOnTheSineSliders) {
  // Level / 100 without trailing zeros, so 25 reads "0.25", 30 reads "0.3" and 100 reads "1".
  // Element 0 is unused, as in kStartLevels.
  const char* const sineTexts[] = {"",  "1", "0.5", "0.3", "0.25", "0.2", "0.1",
                                   "0", "0", "0",   "0",   "0",    "0"};
  ToExtendedView();
  for (int k = 1; k <= kPartialCount; ++k) {
    SCOPED_TRACE("partial " + std::to_string(k));
    EXPECT_EQ(form.SinCosSlider[kSineRow][k]->Position(), -kStartLevels[k]);
    EXPECT_EQ(form.SinCosSlider[kCosineRow][k]->Position(), 0);
    EXPECT_EQ(form.SinCosPanel[1][k]->Caption(), sineTexts[k]);
    EXPECT_EQ(form.SinCosPanel[2][k]->Caption(), "0");
    // Row 3 shows the combined strength of sine and cosine. With every cosine at 0 it equals the
    // sine level.
    EXPECT_EQ(form.SinCosPanel[3][k]->Caption(), sineTexts[k]);
    EXPECT_EQ(form.Settings.PartialLevel[kSineRow][k], kStartLevels[k]);
  }
  EXPECT_FALSE(form.Model.SimpleLocked);
  ExpectSimpleModelEnabled(form, true);
}

TEST(ExtendedModelDecimalSeparator, ThePanelsUseTheUsersSeparator) {
  testing::HeadlessForm window(",");
  TForm1& form = window.form;
  form.Button2.UserClick();
  EXPECT_EQ(form.PSinCos12.Caption(), "0,5");
  EXPECT_EQ(form.PSinCos14.Caption(), "0,25");
  EXPECT_EQ(form.PSinCos34.Caption(), "0,25");
  form.SbSinCos24.UserScroll(7);
  EXPECT_EQ(form.PSinCos24.Caption(), "-0,07");
  // The combined strength is the root of the summed squares: 0.25 and -0.07 give the root of
  // 0.0674, about 0.2596, rounded to 0.26. The cosine's sign is lost here but kept in its own
  // panel.
  EXPECT_EQ(form.PSinCos34.Caption(), "0,26");
}

TEST_F(ExtendedModel, ASineLevelSetInTheExtendedViewIsCarriedBack) {
  ToExtendedView();
  form.SbSinCos12.UserScroll(-100);  // partial 2 to the top
  form.SbSinCos15.UserScroll(0);     // partial 5 to 0
  ToSimpleView();
  // The simple slider stands at 100 minus the level, so level 100 arrives as position 0 and level
  // 0 as position 100.
  EXPECT_EQ(form.SB2.Position(), 0);
  EXPECT_EQ(form.P2.Caption(), "1");
  EXPECT_EQ(form.Sb12.Position(), 100);
  EXPECT_EQ(form.SB5.Position(), 100);
  EXPECT_EQ(form.P5.Caption(), "0");
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][2], 100);
  EXPECT_FALSE(form.Model.SimpleLocked);
  ExpectSimpleModelEnabled(form, true);
}

TEST_F(ExtendedModel, ARoundTripCarriesEverySimpleLevelThereAndBack) {
  // Positions for partials 1 to 12, hence the k - 1 below. Position 17 means level 83, becomes -83
  // on the sine slider and must return as 17. Both ends and their neighbours are included to catch
  // an offset or rounding error.
  const int positions[] = {0, 3, 17, 50, 64, 99, 100, 1, 88, 42, 100, 7};
  for (int k = 1; k <= kPartialCount; ++k) {
    form.PartialSlider[k]->SetPosition(positions[k - 1]);
  }
  ToExtendedView();
  for (int k = 1; k <= kPartialCount; ++k) {
    EXPECT_EQ(form.SinCosSlider[kSineRow][k]->Position(), positions[k - 1] - 100) << k;
    EXPECT_EQ(form.SinCosPanel[1][k]->Caption(), form.PartialPanel[k]->Caption()) << k;
  }
  ToSimpleView();
  for (int k = 1; k <= kPartialCount; ++k) {
    EXPECT_EQ(form.PartialSlider[k]->Position(), positions[k - 1]) << k;
    EXPECT_EQ(form.Settings.PartialLevel[kSineRow][k], 100 - positions[k - 1]) << k;
  }
  EXPECT_FALSE(form.Model.SimpleLocked);
}

// --- The lock ------------------------------------------------------------------

struct LockCase {
  const char* what;
  int row;
  int partial;
  // In hundredths and signed, as the sound settings hold it; the slider gets the negated value.
  int level;
  const char* combinedText;  // what the partial's simple panel then shows
};

// Names the case in gtest's listings instead of printing its bytes.
void PrintTo(const LockCase& c, std::ostream* out) {
  *out << c.what;
}

class SimpleModelLock : public ExtendedModel, public ::testing::WithParamInterface<LockCase> {};

TEST_P(SimpleModelLock, ThePartialLocksTheSimpleViewOnTheWayBack) {
  const LockCase& c = GetParam();
  ToExtendedView();
  SetLevel(c.row, c.partial, c.level);
  ToSimpleView();
  EXPECT_TRUE(form.Model.SimpleLocked);
  ExpectSimpleModelEnabled(form, false);
  for (int k = 1; k <= kPartialCount; ++k) {
    // One partial that cannot be shown stops the carrying for all of them, and its own simple
    // slider also keeps the start position.
    EXPECT_EQ(form.PartialSlider[k]->Position(), 100 - kStartLevels[k])
        << "nothing is carried back, partial " << k;
  }
  // The panel shows a magnitude: sine 30 with cosine 40 gives 50, thus "0.5", and a sine of -30
  // alone gives "0.3". The setting checked next keeps its sign.
  EXPECT_EQ(form.PartialPanel[c.partial]->Caption(), c.combinedText);
  EXPECT_EQ(form.Settings.PartialLevel[c.row][c.partial], c.level) << "the sound keeps the level";
}

// gtest accepts only letters, digits and underscores in these names and needs them to be unique.
// Spaces are dropped, so two descriptions must differ in more than spacing or punctuation.
std::string LockCaseName(const ::testing::TestParamInfo<LockCase>& c) {
  std::string name;
  for (const char* p = c.param.what; *p != '\0'; ++p) {
    // The cast is needed because isalnum is undefined for a negative char value.
    if (std::isalnum(static_cast<unsigned char>(*p)) != 0) {
      name += *p;
    }
  }
  return name;
}

// Either a cosine other than 0 or a negative sine is enough to lock. The sine of -1 marks the
// boundary, since a sine of 0 is still carried back.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimpleModelLock,
    ::testing::Values(LockCase{"cosine 40 beside sine 30", kCosineRow, 3, 40, "0.5"},
                      LockCase{"a negative cosine", kCosineRow, 12, -100, "1"},
                      LockCase{"a negative sine alone", kSineRow, 2, -30, "0.3"},
                      LockCase{"the smallest negative sine", kSineRow, 7, -1, "0.01"}),
    LockCaseName);

TEST_F(ExtendedModel, OnceLockedTheSwitchCopiesNothingInEitherDirection) {
  ToExtendedView();
  form.SbSinCos11.UserScroll(-60);  // sine 60 for partial 1
  form.SbSinCos23.UserScroll(-40);  // cosine 40 for partial 3: locks
  ToSimpleView();
  ASSERT_TRUE(form.Model.SimpleLocked);
  EXPECT_EQ(form.SB1.Position(), 0);
  EXPECT_EQ(form.P1.Caption(), "0.6") << "the panel shows the combined strength";

  // Position 30 would be level 70, so a carrying switch would set the sine slider to -70. On the
  // way back, the sine level of 60 would move the simple slider to 40. Staying at -60 and 30 shows
  // that neither copy took place.
  form.SB1.SetPosition(30);  // code may still move a simple slider
  EXPECT_TRUE(form.SB1.Enabled());
  ToExtendedView();
  EXPECT_EQ(form.SbSinCos11.Position(), -60) << "not carried into the extended view";
  EXPECT_EQ(form.PSinCos11.Caption(), "0.6");
  ToSimpleView();
  EXPECT_EQ(form.SB1.Position(), 30) << "not carried back";
  EXPECT_FALSE(form.P1.Enabled()) << "the value panels stay disabled";
}

TEST_F(ExtendedModel, ResetClearsTheLockAndTheNextSwitchCarriesAgain) {
  ToExtendedView();
  form.SbSinCos13.UserScroll(50);  // sine -50 for partial 3
  ToSimpleView();
  ASSERT_TRUE(form.Model.SimpleLocked);
  form.BtReset.UserClick();
  EXPECT_FALSE(form.Model.SimpleLocked);
  ExpectSimpleModelEnabled(form, true);
  ToExtendedView();
  // Reset restores the start levels as well as clearing the lock: partial 3 now arrives as -30,
  // not as the 50 scrolled to earlier.
  EXPECT_EQ(form.SbSinCos13.Position(), -30) << "the start level of partial 3 is carried";
  EXPECT_EQ(form.PSinCos13.Caption(), "0.3");
  EXPECT_FALSE(form.Model.SimpleLocked);
}

// --- The value panels ------------------------------------------------------------

TEST_F(ExtendedModel, AValuePanelOpensTheEntryForItsPart) {
  struct Case {
    platform::Panel* panel;
    int row;
    int partial;
  };
  // The first digit in a panel's name is the row and the rest is the partial, so 112 is row 1,
  // partial 12, and 210 is row 2, partial 10.
  const Case cases[] = {{&form.PSinCos11, 1, 1},
                        {&form.PsinCos112, 1, 12},
                        {&form.PsinCos210, 2, 10},
                        {&form.PSinCos23, 2, 3}};
  ToExtendedView();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel->Name());
    // The entry stays open from one case to the next, so each later click must replace the row and
    // index of the previous panel.
    c.panel->UserClick();
    EXPECT_EQ(form.Entry.Kind, 2);
    EXPECT_EQ(form.Entry.Row, c.row);
    EXPECT_EQ(form.Entry.Index, c.partial);
    EXPECT_TRUE(form.PlAngivVaerdi.Visible());
    EXPECT_EQ(form.LbAngivVaerdi2.Caption(), "at taste et tal mellem -100 og 100.");
  }
}

TEST_F(ExtendedModel, AValuePanelClickedWhileTheToneLengthIsTypedEditsItsPart) {
  ToExtendedView();
  form.LbSek.UserClick();
  ASSERT_EQ(form.Entry.Kind, 6);
  // The click has to set kind 2 itself, because the tone length entry has replaced the resting
  // kind with 6.
  form.PSinCos21.UserClick();  // the value panels are not locked
  EXPECT_EQ(form.Entry.Kind, 2);
  EXPECT_EQ(form.Entry.Row, 2);
  EXPECT_EQ(form.Entry.Index, 1);
  EXPECT_EQ(form.LbAngivVaerdi2.Caption(), "at taste et tal mellem -100 og 100.");
}

TEST_F(ExtendedModel, AnAcceptedEntryMovesTheSliderAndRedrawsTheGraph) {
  ToExtendedView();
  form.PsinCos210.UserClick();
  EXPECT_EQ(form.EdNySinCos.Text(), "0");
  form.EdNySinCos.SetText("40");
  // Counted after the panel is open and the text is typed, so that only drawing caused by
  // accepting the value is measured.
  const std::size_t before = OpCount();
  form.BtLukNySinCos.UserClick();
  EXPECT_EQ(form.SbSinCos210.Position(), -40);
  EXPECT_EQ(form.Settings.PartialLevel[kCosineRow][10], 40);
  EXPECT_EQ(form.PsinCos210.Caption(), "0.4");
  // Partial 10 starts with sine 0, so the combined strength equals the new cosine level.
  EXPECT_EQ(form.PSinCos310.Caption(), "0.4");
  // Exactly one graph, drawn during the click itself: the clock is not advanced, so the redraw
  // cannot come from a timer.
  EXPECT_EQ(GraphsDrawnSince(window.surface, before).size(), 1u);
  EXPECT_EQ(form.Entry.Kind, 2);
}

}  // namespace
}  // namespace klangvirke
