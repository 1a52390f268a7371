// The preset buttons on the whole window: the partials they set in either
// view, the curve numbers they leave, the help they show and the tone they
// play.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "presets/preset_fixture.h"
#include "presets/preset_table.h"

namespace klangvirke {
namespace {

using testing::ExpectedImage;
using testing::SettledWindow;
using testing::StartWithSineLevels;

class Presets : public SettledWindow {};

TEST_F(Presets, KlaverFromTheStartSetsTheSimpleSlidersAndPlaysThePiano) {
  form.BtKlaver.UserClick();
  // Simple sliders run opposite to the levels: position = 100 - level. Partial 2 has level 45, so
  // its slider stands at 55 and its panel shows 0.45.
  const int positions[] = {0, 55, 72, 90, 95, 96, 98, 99, 99, 100, 100, 100};
  const char* panels[] = {"1",    "0.45", "0.28", "0.1", "0.05", "0.04",
                          "0.02", "0.01", "0.01", "0",   "0",    "0"};
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(form.SimpleSlider(k).Position(), positions[k - 1]);
    EXPECT_EQ(form.PartialPanel[k]->Caption(), panels[k - 1]);
  }
  RunSequence();
  EXPECT_EQ(form.Settings.VolCurveNo, 1);
  EXPECT_EQ(form.LbIndhyldKurveNr.Caption(), "Kurve nr 1");
  EXPECT_EQ(form.LHelp1.Caption(), "KLAVER:");
  const ToneSettings piano = StartWithSineLevels({0, 100, 45, 28, 10, 5, 4, 2, 1, 1, 0, 0, 0});
  ASSERT_EQ(window.sound.Played().size(), 1u);
  EXPECT_EQ(window.sound.Played()[0], ExpectedImage(piano));
}

class PresetsWithCommas : public SettledWindow {
 protected:
  // The separator goes in through the fixture's constructor, because the window is built and
  // settled before the test body runs.
  PresetsWithCommas() : SettledWindow(",") {}
};

TEST_F(PresetsWithCommas, ValuePanelsUseTheUsersDecimalSeparator) {
  form.BtKlaver.UserClick();
  EXPECT_EQ(form.P2.Caption(), "0,45");
  EXPECT_EQ(form.P4.Caption(), "0,1");
  EXPECT_EQ(form.P1.Caption(), "1");
}

TEST_F(Presets, EveryButtonCarriesTheCaptionOfItsTableRow) {
  for (const PresetRow& row : PresetTable()) {
    const platform::Control* button = form.Form1.Find(std::string(row.button));
    ASSERT_NE(button, nullptr) << row.button;
    EXPECT_EQ(button->Kind(), platform::ControlKind::PushButton);
    EXPECT_EQ(button->Caption(), row.caption) << row.button;
  }
}

// One preset with its starting curve numbers and everything expected once its sound has been
// played.
struct PresetCase {
  const char* button;
  OneBased<int, kPartialCount> levels;  // as the preset table of the program states them
  const char* heading;                  // of the help topic shown as the sound starts
  bool extendedView;                    // where the button is shown
  // Set just before the press, then compared after the whole sequence.
  int volBefore, vibBefore;
  int volAfter, vibAfter;
};

// The levels are written out here instead of being read from PresetTable(), so a wrong number in
// the table makes a case fail. The starting curves include 10 to cover the wrap: BtSavtak takes
// the vibrato from 10 to 1, while BtFlute must come back to 10.
const PresetCase kPresetCases[] = {
    {"BtKlaver", {0, 100, 45, 28, 10, 5, 4, 2, 1, 1, 0, 0, 0}, "KLAVER:", false, 3, 7, 3, 7},
    {"BtFlute", {0, 100, 100, 11, 18, 14, 3, 0, 0, 0, 0, 0, 0}, "FLØJTE:", false, 10, 10, 10, 10},
    {"BtCla", {0, 100, 0, 45, 12, 56, 30, 48, 30, 12, 0, 0, 0}, "KLARINET", false, 2, 1, 2, 1},
    {"BtTrompet", {0, 90, 90, 78, 72, 48, 24, 12, 12, 6, 0, 0, 0}, "TROMPET:", false, 5, 5, 5, 5},
    {"BtViolin", {0, 61, 100, 72, 26, 39, 12, 12, 18, 6, 0, 0, 0}, "VIOLIN:", false, 1, 9, 1, 9},
    {"BtDefault", {0, 100, 60, 40, 20, 14, 7, 3, 1, 1, 0, 0, 0}, "", false, 6, 2, 6, 2},
    {"BtSinus", {0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "SINUSTONEN:", false, 4, 8, 1, 8},
    {"BtSavtak",
     {0, 100, 50, 33, 25, 20, 17, 14, 12, 11, 10, 9, 8},
     "SAVTAK-FORM:",
     true,
     7,
     10,
     1,
     1},
    {"BtTrekant",
     {0, 100, 0, -11, 0, 4, 0, -2, 0, 1, 0, -1, 0},
     "TREKANTSSTONE:",
     true,
     1,
     1,
     1,
     2},
    {"BtFirkant",
     {0, 100, 0, 33, 0, 20, 0, 14, 0, 11, 0, 9, 0},
     "FIRKANTS-FORME:",
     true,
     10,
     4,
     1,
     5},
};

// Each case on a window of its own, started afresh. Topic 50 ("Default")
// has no text and leaves the panel empty.
TEST(EveryPreset, SetsItsLevelsCurvesAndHelpAndPlaysTheResult) {
  for (const PresetCase& c : kPresetCases) {
    SCOPED_TRACE(c.button);
    // The fixture would give one window for the whole loop, so each case builds its own and
    // repeats the fixture's waits of 100 and 5500 ms by hand.
    testing::HeadlessForm window;
    TForm1& form = window.form;
    window.clock.Advance(100);
    if (c.extendedView) {
      form.Button2.UserClick();
      window.clock.Advance(100);
    }
    // Written straight into the settings after any view switch, so no curve button's handler takes
    // part.
    form.Settings.VolCurveNo = c.volBefore;
    form.Settings.VibCurveNo = c.vibBefore;
    if (std::string(c.button) == "BtDefault") {
      form.PresetClick(form.BtDefault);  // hidden: no user reaches it
    } else {
      static_cast<platform::PushButton&>(*form.Form1.Find(c.button)).UserClick();
    }
    window.clock.Advance(5500);
    EXPECT_EQ(form.Settings.PartialLevel[kSineRow], c.levels);
    EXPECT_EQ(form.Settings.PartialLevel[kCosineRow], (OneBased<int, kPartialCount>{}));
    EXPECT_EQ(form.Settings.VolCurveNo, c.volAfter);
    EXPECT_EQ(form.Settings.VibCurveNo, c.vibAfter);
    EXPECT_EQ(form.LbIndhyldKurveNr.Caption(), "Kurve nr " + std::to_string(c.volAfter));
    EXPECT_EQ(form.LHelp1.Caption(), c.heading);
    EXPECT_FALSE(form.Model.SimpleLocked);
    // The expected tone starts from the start settings, so a preset that changed anything besides
    // the sine levels and curve numbers in a way that alters the image would fail here.
    ToneSettings expected = StartWithSineLevels(c.levels);
    expected.VolCurveNo = c.volAfter;
    expected.VibCurveNo = c.vibAfter;
    ASSERT_EQ(window.sound.Played().size(), 1u);
    EXPECT_EQ(window.sound.Played()[0], ExpectedImage(expected));
  }
}

// A press first sets both curve numbers one back, 4 to 3 and 6 to 5, and its sequence then steps
// each forward again: the envelope 60 ms after the click, the vibrato at 90 ms. The net effect is
// no change.
TEST_F(Presets, CurveNumbersHoldTheirPreparedValuesUntilTheSequenceStepsThem) {
  form.Settings.VolCurveNo = 4;
  form.Settings.VibCurveNo = 6;
  form.BtKlaver.UserClick();
  EXPECT_EQ(form.Settings.VolCurveNo, 3);
  EXPECT_EQ(form.Settings.VibCurveNo, 5);
  window.clock.Advance(59);
  EXPECT_EQ(form.Settings.VolCurveNo, 3);
  window.clock.Advance(1);  // the envelope step
  EXPECT_EQ(form.Settings.VolCurveNo, 4);
  EXPECT_EQ(form.Settings.VibCurveNo, 5);
  window.clock.Advance(30);  // the vibrato step
  EXPECT_EQ(form.Settings.VibCurveNo, 6);

  // The first sequence and its sound have to be over before the next press, or the two would
  // overlap.
  RunSequence();
  form.BtSinus.UserClick();
  // The sine tone prepares 10 whatever the number was, so that the envelope step wraps it to 1,
  // the flat curve. The vibrato is set one back as usual, from 6 to 5.
  EXPECT_EQ(form.Settings.VolCurveNo, 10);
  EXPECT_EQ(form.Settings.VibCurveNo, 5);
  window.clock.Advance(90);
  EXPECT_EQ(form.Settings.VolCurveNo, 1);
  EXPECT_EQ(form.Settings.VibCurveNo, 6);
}

// A tick is 30 ms, so the fifth comes at 150 ms. The envelope and vibrato steps at 60 and 90 ms
// are the second and third ticks, which means both curves are in place before LYD starts the
// sound.
TEST_F(Presets, LydIsPressedFiveTicksAfterTheClickAndPlaysOnce) {
  form.BtViolin.UserClick();
  window.clock.Advance(149);
  EXPECT_FALSE(form.LydTimer.Enabled());
  EXPECT_TRUE(window.sound.Played().empty());
  window.clock.Advance(1);
  EXPECT_TRUE(form.LydTimer.Enabled());
  RunSequence();
  EXPECT_EQ(window.sound.Played().size(), 1u);
  // Both timers must have stopped by themselves, or the tone would be played again.
  EXPECT_FALSE(form.EksempelTimer.Enabled());
  EXPECT_FALSE(form.LydTimer.Enabled());
}

// A fast second press lands while the first press's sequence has not yet
// stepped the curves back; the numbers must still come out as they were.
TEST_F(Presets, ASecondPressBeforeTheCurveStepsKeepsTheCurveNumbers) {
  struct Case {
    const char* first;
    const char* second;
    int gapMs;
    int volBefore, vibBefore;
    int volAfter, vibAfter;
  };
  // The gaps fall on different sides of the envelope step at 60 ms. After 20 ms neither curve has
  // been stepped, so a second press that set them back again would end at 3 and 5 instead of 4 and
  // 6. After 70 ms the envelope is back but the vibrato is still pending. In the last case the
  // curves 2 and 3 come from the example, and the clarinet keeps them.
  const Case cases[] = {
      {"BtKlaver", "BtKlaver", 20, 4, 6, 4, 6}, {"BtKlaver", "BtFlute", 70, 1, 1, 1, 1},
      {"BtSinus", "BtKlaver", 10, 5, 3, 1, 3},  {"BtViolin", "BtSinus", 40, 8, 10, 1, 10},
      {"BtEksempel1", "BtCla", 50, 9, 9, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    form.Settings.VolCurveNo = c.volBefore;
    form.Settings.VibCurveNo = c.vibBefore;
    Press(c.first);
    window.clock.Advance(c.gapMs);
    Press(c.second);
    RunSequence();
    EXPECT_EQ(form.Settings.VolCurveNo, c.volAfter);
    EXPECT_EQ(form.Settings.VibCurveNo, c.vibAfter);
    // The cases share one window, so it is reset and left to settle before the next one.
    form.BtResetClick();
    Settle();
  }
}

TEST_F(Presets, OnlyThePresetsTopicStaysOpenUntilTheSoundStarts) {
  form.BtHelp2.UserClick();
  form.BtKlaver.UserClick();
  // The press closes the topics that were open and leaves just its own, 56 for the piano, so that
  // other steps of the sequence cannot put their help in the panel.
  EXPECT_EQ(OpenTopicCount(), 1);
  EXPECT_TRUE(form.Help.TopicOpen[56]);
  // The panel still shows the text from BtHelp2: the press opens its topic but does not change the
  // text.
  EXPECT_EQ(form.LHelp1.Caption(), "FREKVENS - ANTAL TONER - FORSINKELSE:");  // not yet
  window.clock.Advance(60);  // the envelope step opens topic 61
  EXPECT_TRUE(form.Help.TopicOpen[61]);
  EXPECT_EQ(OpenTopicCount(), 2);
  // This reaches 160 ms after the click, just past the press of LYD at 150 ms.
  window.clock.Advance(100);  // the first tick of the play sequence
  EXPECT_EQ(form.LHelp1.Caption(), "KLAVER:");
  RunSequence();
  // Once the sequence is over the other topics are open again, so the curve button below can show
  // its own help.
  EXPECT_EQ(OpenTopicCount(), 101);
  form.BtnSkiftBaereFunkMBesked.UserClick();
  EXPECT_EQ(form.LHelp1.Caption(), "INDHYLDNING:");
  EXPECT_EQ(form.LHelp2.Caption(),
            "Indhyldningskurven er ofte meger karakteristisk for en tone. Samtidig giver mange "
            "instrumenter mulighed");
}

TEST_F(Presets, TheSineToneClosesTopic61UntilItsEnvelopeStep) {
  // Opened by hand so that the check after the click proves the press closes it.
  form.Help.TopicOpen[61] = true;
  form.BtSinus.UserClick();
  EXPECT_FALSE(form.Help.TopicOpen[61]);
  window.clock.Advance(59);
  EXPECT_FALSE(form.Help.TopicOpen[61]);
  window.clock.Advance(1);
  EXPECT_TRUE(form.Help.TopicOpen[61]);
}

// After a preset the damping button moves the curve number to 2 without a message. Once a redraw
// has been requested, the same button leaves the number at 2 and shows a message instead.
TEST_F(Presets, WithoutVibratoTheDampingButtonStepsSilentlyUntilTheNextRedraw) {
  form.BtTrompet.UserClick();
  RunSequence();
  form.BtnSkiftVibratoFunk.UserClick();
  EXPECT_EQ(form.Settings.VibCurveNo, 2);
  EXPECT_TRUE(window.messages.Shown().empty());
  form.GbLyd.UserClick();  // any redraw request ends that state
  Settle();
  form.BtnSkiftVibratoFunk.UserClick();
  EXPECT_EQ(form.Settings.VibCurveNo, 2);
  EXPECT_EQ(window.messages.Shown().size(), 1u);
}

TEST_F(Presets, TrekantInTheExtendedViewSetsTheSineSlidersAndClearsTheCosines) {
  ShowExtendedView();
  form.SinCosSlider[kCosineRow][5]->SetPosition(-30);
  form.BtTrekant.UserClick();
  // Here a position is the level with its sign turned: level -11 of partial 3 puts the slider at
  // 11, while the panel shows the level itself, -0.11.
  const int sinePositions[] = {-100, 0, 11, 0, -4, 0, 2, 0, -1, 0, 1, 0};
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(form.SinCosSlider[kSineRow][k]->Position(), sinePositions[k - 1]);
    EXPECT_EQ(form.SinCosSlider[kCosineRow][k]->Position(), 0);
  }
  EXPECT_EQ(form.SinCosPanel[1][3]->Caption(), "-0.11");
  EXPECT_EQ(form.SinCosPanel[1][7]->Caption(), "-0.02");
  EXPECT_EQ(form.SinCosPanel[2][5]->Caption(), "0");
  // The stored level must be cleared along with the slider, since the tone is built from the
  // settings.
  EXPECT_EQ(form.Settings.PartialLevel[kCosineRow][5], 0);
  // The simple sliders are not the view shown, and keep their start places.
  EXPECT_EQ(form.SimpleSlider(2).Position(), 50);
  RunSequence();
  EXPECT_EQ(form.Settings.VolCurveNo, 1);
  EXPECT_EQ(form.Settings.VibCurveNo, 2);
}

// The points of the last polyline of 201 points drawn since op number from.
std::vector<std::pair<int, int>> LastWaveform(const platform::RecordingSurface& surface,
                                              std::size_t from) {
  // A MoveTo starts a new line and each LineTo adds a point; other ops in between are passed over.
  // A line is copied when it reaches 201 points, so a later one replaces an earlier one, and the
  // result is empty if none gets that far.
  std::vector<std::pair<int, int>> line, found;
  const auto& ops = surface.Ops();
  for (std::size_t i = from; i < ops.size(); ++i) {
    if (ops[i].kind == platform::DrawingOp::Kind::MoveTo) {
      line.assign(1, {ops[i].x, ops[i].y});
    } else if (ops[i].kind == platform::DrawingOp::Kind::LineTo) {
      line.emplace_back(ops[i].x, ops[i].y);
      if (line.size() == 201) {
        found = line;
      }
    }
  }
  return found;
}

TEST_F(Presets, InTheExtendedViewTheWaveformGraphFollowsThePreset) {
  ShowExtendedView();
  // Taken before the click so that the graph already drawn for the extended view is not mistaken
  // for the new one. The clock is not advanced afterwards: the graph has to be redrawn within the
  // click itself.
  const std::size_t before = window.surface.Ops().size();
  form.BtSinus.UserClick();
  // Only partial 1's sine part is left: from the middle line up to the top a
  // quarter period in, down to the bottom three quarters in.
  const auto points = LastWaveform(window.surface, before);
  // Stops here if no graph was found, since the lines below index into it.
  ASSERT_EQ(points.size(), 201u);
  EXPECT_EQ(points[0], std::make_pair(238, 71));
  // A period is 100 points, the middle line is y 71 and the height 58, with y growing downwards.
  // Point 10 is 36 degrees in: 58 * sin 36 is about 34, and 71 - 34 = 37. Points lie 1.74 pixels
  // apart, so x is 238 + 17.4, rounded to 255.
  EXPECT_EQ(points[10], std::make_pair(255, 37));
  EXPECT_EQ(points[25], std::make_pair(282, 13));
  EXPECT_EQ(points[50], std::make_pair(325, 71));
  EXPECT_EQ(points[75], std::make_pair(368, 129));
}

}  // namespace
}  // namespace klangvirke
