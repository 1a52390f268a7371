// Opening and closing the formula tutorial: what is hidden and shown, the
// help topics on the way, and the vibrato that the example tones borrow.
#include "platform/reach.h"
#include "support/param_names.h"
#include "tutorial_window.h"

namespace klangvirke {
namespace {

using testing::HelpTopicRecorder;
using testing::TutorialWindow;

std::vector<platform::Control*> MainScreenControls(TForm1& f) {
  return {&f.LbVibratofrekvens,
          &f.LbVibratodybde,
          &f.LbY1,
          &f.LbY2,
          &f.LbTid1,
          &f.LbTid2,
          &f.Lb1,
          &f.Lb12,
          &f.GbLyd,
          &f.GbPar,
          &f.SBVibratoFrekvens,
          &f.SBVibratoDybde,
          &f.LabelVibratofrekvens,
          &f.LabelVibratodybde,
          &f.GbSampleRate,
          &f.BtReset,
          &f.PInstrumentInf,
          &f.Button2,
          &f.LbVibratoKurveNr,
          &f.LbIndhyldKurveNr,
          &f.GbFrekvens,
          &f.GbIndhyldning,
          &f.GbVibrato,
          &f.RBEnToner,
          &f.RBToToner,
          &f.RBTreToner,
          &f.RBFireToner,
          &f.SBToneEn,
          &f.BtSinus,
          &f.BtTrompet,
          &f.BtFlute,
          &f.BtViolin,
          &f.BtCla,
          &f.BtKlaver};
}

std::vector<platform::Control*> TutorialControls(TForm1& f) {
  std::vector<platform::Control*> controls = {&f.BtTilbage, &f.GbS,    &f.GbSI,
                                              &f.Gbsiv,     &f.GbSIVI, &f.CheckboxLyd};
  for (int curve = 1; curve <= 12; ++curve) {
    controls.push_back(&f.TutorialCurveButton(curve));
  }
  return controls;
}

void ExpectVisible(const std::vector<platform::Control*>& controls, bool visible) {
  for (platform::Control* control : controls) {
    EXPECT_EQ(control->Visible(), visible) << control->Name();
  }
}

// The index of the last clearing of the rectangle, or -1.
int LastClear(const platform::RecordingSurface& surface, int left, int top, int width, int height) {
  const auto& ops = surface.Ops();
  for (int i = static_cast<int>(ops.size()) - 1; i >= 0; --i) {
    const platform::DrawingOp& op = ops[static_cast<std::size_t>(i)];
    if (op.kind == platform::DrawingOp::Kind::Clear && op.x == left && op.y == top &&
        op.width == width && op.height == height) {
      return i;
    }
  }
  return -1;
}

int LastWholeWindowClear(const platform::RecordingSurface& surface) {
  return LastClear(surface, 1, 1, 900, 600);
}

class TutorialScreen : public TutorialWindow {};

TEST_F(TutorialScreen, OpeningShowsTheChoicesInsteadOfTheMainScreen) {
  form.SBVibratoDybde.SetPosition(50);
  form.SBVibratoFrekvens.SetPosition(7);
  HelpTopicRecorder help(form);
  Open();
  ExpectVisible(MainScreenControls(form), false);
  ExpectVisible(TutorialControls(form), true);
  EXPECT_FALSE(form.BtVisFormler.Visible());
  EXPECT_TRUE(form.PlVaelgFoerst.Shown());
  EXPECT_EQ(form.PlVaelgFoerst.Caption(), "Vælg først mellem en sinustone og en sammensat tone!");
  EXPECT_EQ(help.topics, (std::vector<int>{90}));
  EXPECT_EQ(form.Tutorial.FormulaStep, 30);
  EXPECT_EQ(form.Tutorial.SavedVibDepth, 50);
  EXPECT_EQ(form.Tutorial.SavedVibRate, 7);
  EXPECT_EQ(form.Tutorial.PrevCurve, 0);
  EXPECT_EQ(form.Tutorial.CurCurve, 0);
  EXPECT_GE(LastWholeWindowClear(window.surface), 0);
  EXPECT_EQ(ShownPieces(), std::set<int>{});
}

TEST_F(TutorialScreen, OnAFreshTutorialOnlyTheToneKindCanBeChosen) {
  Open();
  EXPECT_TRUE(form.RbSNej.TakesInput());
  EXPECT_TRUE(form.RbSJa.TakesInput());
  EXPECT_FALSE(form.RbSIJa.Enabled());
  EXPECT_FALSE(form.RbSIVJa.Enabled());
  EXPECT_FALSE(form.RbSIVIJa.Enabled());
  EXPECT_FALSE(form.RbSNej.Checked());
  EXPECT_FALSE(form.RbSJa.Checked());
  EXPECT_TRUE(form.RbSINej.Checked());
  EXPECT_TRUE(form.RbSIVNej.Checked());
  EXPECT_TRUE(form.RbSIVINej.Checked());
}

TEST_F(TutorialScreen, TheHiddenButtonOpensWithoutTheNote) {
  HelpTopicRecorder help(form);
  form.BtVisFormler2Click();
  EXPECT_FALSE(form.PlVaelgFoerst.Visible());
  ExpectVisible(TutorialControls(form), true);
  ExpectVisible(MainScreenControls(form), false);
  EXPECT_EQ(help.topics, (std::vector<int>{90}));
  EXPECT_EQ(form.Tutorial.FormulaStep, 30);
  EXPECT_FALSE(form.RbSIJa.Enabled());
}

TEST_F(TutorialScreen, ClosingBringsTheMainScreenBackAndClearsTheChoices) {
  Open();
  ReachCurve(12);
  ASSERT_TRUE(form.LabelHVOR.Visible());
  form.BtTilbage.UserClick();
  ExpectVisible(MainScreenControls(form), true);
  ExpectVisible(TutorialControls(form), false);
  EXPECT_TRUE(form.BtVisFormler.Visible());
  EXPECT_FALSE(form.LabelHVOR.Visible());
  EXPECT_FALSE(form.LbGrafInf1.Visible());
  EXPECT_FALSE(form.LbGrafInf2.Visible());
  EXPECT_FALSE(form.PlVaelgFoerst.Visible());
  EXPECT_EQ(ShownPieces(), std::set<int>{});
  EXPECT_FALSE(form.RbSJa.Checked());
  EXPECT_FALSE(form.RbSNej.Checked());
  EXPECT_TRUE(form.RbSINej.Checked());
  EXPECT_TRUE(form.RbSIVNej.Checked());
  EXPECT_TRUE(form.RbSIVINej.Checked());
  EXPECT_FALSE(form.RbSIVIJa.Enabled());
  // The evaluations of the closing select nothing: no glide starts.
  EXPECT_FALSE(form.KurveGlid.Enabled());
  EXPECT_EQ(form.Tutorial.CurCurve, 12);
  // The main screen's plots are asked for again.
  EXPECT_TRUE(form.TimerOpdaterIndhyld.Enabled());
}

struct ClosingCase {
  int curve;
  std::vector<int> topics;  // the help topics that closing shows, in order
};

void PrintTo(const ClosingCase& c, std::ostream* os) {
  *os << "closing on curve " << c.curve;
}

class ClosingHelp : public TutorialWindow, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingHelp, TopicZeroThenTheTopicsOfTheChoicesItUndoes) {
  Open();
  form.CheckboxLyd.UserClick();  // no tones: only the choices matter here
  ReachCurve(GetParam().curve);
  HelpTopicRecorder help(form);
  form.BtTilbage.UserClick();
  EXPECT_EQ(help.topics, GetParam().topics);
  EXPECT_EQ(form.Help.LastTopic, GetParam().topics.back());
  EXPECT_TRUE(window.sound.Played().empty());
}

INSTANTIATE_TEST_SUITE_P(TutorialScreen, ClosingHelp,
                         ::testing::Values(ClosingCase{1, {0}}, ClosingCase{3, {0, 92}},
                                           ClosingCase{5, {0, 93}}, ClosingCase{7, {0, 92, 93}},
                                           ClosingCase{9, {0, 93, 94}},
                                           ClosingCase{12, {0, 92, 93, 94}}),
                         [](const auto& row) {
                           return CaseName("Curve" + std::to_string(row.param.curve), row.index);
                         });

TEST_F(TutorialScreen, ClosingGivesBackTheUsersVibratoWhateverTheTonesSet) {
  form.SBVibratoDybde.SetPosition(50);
  form.SBVibratoFrekvens.SetPosition(7);
  Open();
  ReachCurve(12);
  ASSERT_EQ(window.sound.Played().size(), 4u);
  EXPECT_EQ(form.Settings.VibDepth, 12);
  EXPECT_EQ(form.Settings.VibRate, 6);
  form.BtTilbage.UserClick();
  EXPECT_EQ(form.Settings.VibDepth, 50);
  EXPECT_EQ(form.Settings.VibRate, 7);
  // The curve numbers stay as the last tone set them, and the plots show it.
  EXPECT_EQ(form.Settings.VolCurveNo, 3);
  EXPECT_EQ(form.Settings.VibCurveNo, 3);
}

TEST_F(TutorialScreen, ReopeningStartsAgainFromTheCentreLine) {
  Open();
  ReachCurve(2);
  form.BtTilbage.UserClick();
  Open();
  EXPECT_EQ(form.Tutorial.PrevCurve, 0);
  EXPECT_EQ(form.Tutorial.CurCurve, 0);
  EXPECT_EQ(form.Tutorial.FormulaStep, 30);
  EXPECT_FALSE(form.RbSIJa.Enabled());
  EXPECT_FALSE(form.RbSIVJa.Enabled());
  Choose(form.RbSJa);
  EXPECT_EQ(ShownPieces(), (std::set<int>{1, 3, 4, 5, 7, 8, 10}));
}

TEST_F(TutorialScreen, TheExtendedModelIsHiddenAndComesBackCovered) {
  form.Button2.UserClick();
  ASSERT_EQ(form.Entry.Kind, 2);
  ASSERT_TRUE(form.GbSinCos.Visible());
  Open();
  EXPECT_FALSE(form.GbSinCos.Visible());
  EXPECT_FALSE(form.Cb1.Visible());
  EXPECT_FALSE(form.cb12.Visible());
  EXPECT_FALSE(form.BtSavtak.Visible());
  EXPECT_FALSE(form.BtTrekant.Visible());
  EXPECT_FALSE(form.BtFirkant.Visible());
  EXPECT_FALSE(form.GbPar.Visible());
  form.BtTilbage.UserClick();
  EXPECT_TRUE(form.GbSinCos.Visible());
  EXPECT_TRUE(form.Cb1.Visible());
  EXPECT_TRUE(form.cb12.Visible());
  EXPECT_TRUE(form.BtSavtak.Visible());
  EXPECT_TRUE(form.BtTrekant.Visible());
  EXPECT_TRUE(form.BtFirkant.Visible());
  // Shown again, but beneath the extended group that covers them.
  EXPECT_TRUE(form.GbPar.Visible());
  EXPECT_TRUE(form.GbIndhyldning.Visible());
  EXPECT_TRUE(form.GbVibrato.Visible());
  // The simple model's own controls stay as the extended model left them.
  EXPECT_FALSE(form.GbFrekvens.Visible());
  EXPECT_FALSE(form.RBEnToner.Visible());
  // The waveform graph is drawn again after the whole window was cleared.
  EXPECT_GT(LastClear(window.surface, 230, 8, 364, 130), LastWholeWindowClear(window.surface));
}

// The play sequence frees the choices while a value entry it could not lock
// out is still open (a start time or a sine part clicked while LYD held the
// lock); "g(x)=" can then be pressed. The entry is given up without storing,
// the tutorial covers the main screen of the model shown, and the closing
// redraws that model's drawings.
TEST_F(TutorialScreen, OpeningGivesUpAnOpenValueEntry) {
  struct EntryCase {
    const char* what;
    bool extended;
  };
  for (const EntryCase c : {EntryCase{"start time of tone 2, simple view", false},
                            EntryCase{"sine part of partial 2, extended view", true}}) {
    SCOPED_TRACE(c.what);
    form.BtReset.UserClick();
    window.clock.Advance(100);
    form.RBToToner.UserClick();
    if (c.extended) {
      form.Button2.UserClick();
      window.clock.Advance(100);
    }
    form.Button1.UserClick();
    window.clock.Advance(35);  // the choices are locked
    ASSERT_FALSE(form.BtVisFormler.Enabled());
    (c.extended ? form.PSinCos12 : form.PForsinkelse2).UserClick();
    ASSERT_TRUE(form.PlAngivVaerdi.Visible());
    form.EdNySinCos.SetText("300");
    window.clock.Advance(3000);  // the sound, and the choices freed
    ASSERT_TRUE(form.BtVisFormler.TakesInput());

    form.BtVisFormler.UserClick();
    EXPECT_FALSE(form.PlAngivVaerdi.Visible());
    EXPECT_FALSE(form.PlAngivVaerdi2.Visible());
    EXPECT_EQ(form.Entry.Kind, c.extended ? 2 : 1);
    EXPECT_EQ(form.Settings.ToneStart[2], 0) << "nothing stored";
    EXPECT_EQ(form.Settings.PartialLevel[kSineRow][2], 50) << "nothing stored";
    ExpectVisible(MainScreenControls(form), false);
    EXPECT_FALSE(form.GbSinCos.Visible());
    ExpectVisible(TutorialControls(form), true);
    for (const platform::Control* choice :
         {&form.RbSNej, &form.RbSJa, &form.RbSIJa, &form.RbSIVJa}) {
      EXPECT_TRUE(platform::MouseReaches(form.Form1, *choice)) << choice->Name();
    }

    form.BtTilbage.UserClick();
    EXPECT_EQ(form.TimerOpdaterIndhyld.Enabled(), !c.extended) << "the curve plots are redrawn";
    window.clock.Advance(100);
    EXPECT_EQ(form.GbSinCos.Visible(), c.extended);
    EXPECT_EQ(form.GbFrekvens.Visible(), !c.extended);
    // The graph's bottom line lies below the frequency group.
    EXPECT_EQ(window.surface.Pixel(400, 129),
              c.extended ? platform::kBlack : platform::kButtonFace);
    EXPECT_EQ(window.surface.Pixel(100, 412), c.extended ? platform::kButtonFace : platform::kRed)
        << "envelope curve 1";
  }
}

}  // namespace
}  // namespace klangvirke
