// The two vibrato examples on the whole window: the settings they load, the
// help they keep on the panel, the curves they step and the sound they play.
#include <gtest/gtest.h>

#include <string>

#include "presets/preset_fixture.h"

namespace klangvirke {
namespace {

using testing::ExpectedImage;

struct ExampleCase {
  const char* button;
  int positions[9];  // SB1..SB9
  OneBased<int, kPartialCount> levels;
  int length, frequency, depth, rate;
  const char* heading;
  int topic;
};

const ExampleCase kExamples[] = {
    {"BtEksempel1",
     {39, 0, 27, 74, 61, 88, 88, 82, 94},
     {0, 61, 100, 73, 26, 39, 12, 12, 18, 6, 40, 0, 0},
     2500,
     7020,
     14,
     7,
     "Eksempel 1:",
     71},
    {"BtEksempel2",
     {0, 50, 70, 80, 90, 95, 100, 100, 100},
     {0, 100, 50, 30, 20, 10, 5, 0, 0, 0, 40, 0, 0},
     4500,
     1000,
     14,
     50,
     "Eksempel 2:",
     72},
};

class VibratoExamples : public testing::SettledWindow {};

// What the examples do not set stays: partial 10 (given 40 here), the
// volume, the sample rate; the curve numbers end as 2 and 3 whatever they
// were.
TEST_F(VibratoExamples, LoadTheirSettingsStepTheCurvesAndPlay) {
  for (const ExampleCase& c : kExamples) {
    SCOPED_TRACE(c.button);
    form.BtReset.UserClick();
    Settle();
    window.sound.Clear();
    form.Sb10.UserScroll(60);
    form.SBVol.UserScroll(70);
    form.BtnSamplerate.UserClick();
    form.Settings.VolCurveNo = 7;
    form.Settings.VibCurveNo = 9;

    Button(c.button).UserClick();
    for (int n = 1; n <= 9; ++n) {
      EXPECT_EQ(form.SimpleSlider(n).Position(), c.positions[n - 1]) << n;
    }
    EXPECT_EQ(form.Settings.PartialLevel[kSineRow], c.levels);
    EXPECT_EQ(form.LbSek.Caption(), std::to_string(c.length));
    EXPECT_EQ(form.LabelVibratodybde.Caption(), "1.4 Hz");
    EXPECT_EQ(form.LabelVibratofrekvens.Caption(), std::to_string(c.rate) + " Hz");
    EXPECT_EQ(form.LHelp1.Caption(), c.heading);
    EXPECT_EQ(form.Help.Topic, c.topic);

    RunSequence();
    EXPECT_EQ(form.LbIndhyldKurveNr.Caption(), "Kurve nr 2");
    EXPECT_EQ(form.LbVibratoKurveNr.Caption(), "Kurve nr 3");
    EXPECT_FALSE(form.VibratoEditor.State.VibZeroWarning);  // until the redraw timer next ticks
    ToneSettings expected = testing::StartWithSineLevels(c.levels);
    expected.ToneLength = c.length;
    expected.ToneFreq[1] = c.frequency;
    expected.VibDepth = c.depth;
    expected.VibRate = c.rate;
    expected.Volume = 70;
    expected.SampleRate = 44100;
    expected.VolCurveNo = 2;
    expected.VibCurveNo = 3;
    ASSERT_EQ(window.sound.Played().size(), 1u);
    EXPECT_EQ(window.sound.Played()[0], ExpectedImage(expected));
  }
}

TEST_F(VibratoExamples, WithThreeTonesOnlyToneOneTakesTheExamplesFrequency) {
  form.RBTreToner.UserClick();
  form.BtEksempel1.UserClick();
  RunSequence();
  EXPECT_EQ(form.LblToneEn.Caption(), "702.0 Hz");
  EXPECT_EQ(form.LblToneTo.Caption(), "330.0 Hz");
  EXPECT_EQ(form.LblToneTre.Caption(), "275.0 Hz");
  ToneSettings expected =
      testing::StartWithSineLevels({0, 61, 100, 73, 26, 39, 12, 12, 18, 6, 0, 0, 0});
  expected.ToneCount = 3;
  expected.ToneFreq[1] = 7020;
  expected.VibDepth = 14;
  expected.VibRate = 7;
  expected.VolCurveNo = 2;
  expected.VibCurveNo = 3;
  ASSERT_EQ(window.sound.Played().size(), 1u);
  EXPECT_EQ(window.sound.Played()[0], ExpectedImage(expected, 50));  // three tones at once
}

// Moving the frequency slider asks for topic 21; it must not reach the panel
// at any moment of the example, nor must anything else.
TEST_F(VibratoExamples, NoOtherTopicInterruptsTheExamplesHelp) {
  form.BtHelp1.UserClick();
  form.BtEksempel2.UserClick();
  EXPECT_EQ(OpenTopicCount(), 1);
  EXPECT_TRUE(form.Help.TopicOpen[72]);
  for (int ms = 0; ms < 5500; ms += 10) {
    window.clock.Advance(10);
    ASSERT_EQ(form.LHelp1.Caption(), "Eksempel 2:") << ms;
    ASSERT_EQ(form.Help.LastTopic, 72) << ms;
  }
  EXPECT_EQ(OpenTopicCount(), 101);
}

TEST_F(VibratoExamples, Topic61IsClosedUntilTheCurveRedrawReopensIt) {
  form.Help.TopicOpen[61] = true;
  form.BtEksempel1.UserClick();
  EXPECT_FALSE(form.Help.TopicOpen[61]);
  window.clock.Advance(20);  // the redraw asked for by the vibrato sliders
  EXPECT_TRUE(form.Help.TopicOpen[61]);
  EXPECT_FALSE(form.Help.TopicOpen[21]);
}

TEST_F(VibratoExamples, TheSequenceStepsOnlyOnItsOwnTicks) {
  form.BtEksempel1.UserClick();
  EXPECT_EQ(form.Settings.VolCurveNo, 1);
  EXPECT_EQ(form.Settings.VibCurveNo, 2);
  window.clock.Advance(89);
  EXPECT_EQ(form.Settings.VolCurveNo, 1);
  window.clock.Advance(1);
  EXPECT_EQ(form.Settings.VolCurveNo, 2);
  EXPECT_EQ(form.Settings.VibCurveNo, 2);
  window.clock.Advance(30);
  EXPECT_EQ(form.Settings.VibCurveNo, 3);
  window.clock.Advance(59);
  EXPECT_FALSE(form.LydTimer.Enabled());
  window.clock.Advance(1);
  EXPECT_TRUE(form.LydTimer.Enabled());  // LYD pressed at the sixth step
  EXPECT_TRUE(window.sound.Played().empty());
  window.clock.Advance(30);
  EXPECT_FALSE(form.EksempelTimer.Enabled());
  EXPECT_EQ(OpenTopicCount(), 101);
}

TEST_F(VibratoExamples, FromTheExtendedViewTheExampleSwitchesToTheSimpleOneFirst) {
  ShowExtendedView();
  form.SinCosSlider[kSineRow][10]->SetPosition(-40);  // carried back by the switch
  // The extended view hides the vibrato group with the button, so the
  // handler is called as code would call it.
  form.BtEksempel1Click();
  EXPECT_FALSE(form.GbSinCos.Visible());
  EXPECT_EQ(form.Button2.Caption(), form.Model.ToExtendedText);
  EXPECT_EQ(form.Entry.Kind, 1);
  EXPECT_EQ(form.SB1.Position(), 39);
  EXPECT_EQ(form.SB9.Position(), 94);
  EXPECT_EQ(form.Sb10.Position(), 60);
  EXPECT_EQ(form.LHelp1.Caption(), "Eksempel 1:");
  RunSequence();
  EXPECT_FALSE(form.GbSinCos.Visible());
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][10], 40);
  EXPECT_EQ(window.sound.Played().size(), 1u);
}

}  // namespace
}  // namespace klangvirke
