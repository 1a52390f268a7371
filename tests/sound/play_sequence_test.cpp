// The LYD button's sequence on the whole window: which controls are usable
// at each tick, what is played, and how a second press restarts it.
#include <gtest/gtest.h>

#include "engine/image_builders.h"
#include "support/headless_form.h"

namespace klangvirke {
namespace {

class PlaySequenceTest : public ::testing::Test {
 protected:
  testing::HeadlessForm window;
  // Refers into window, which must stay declared above it: members are initialised in that order.
  TForm1& form = window.form;

  // Moves the virtual clock by 10, enough for one step of the sequence: after a press, Play.Step
  // goes from 0 to 1.
  void Tick() { window.clock.Advance(10); }
  void SetShortTones() { form.SBLength.UserScroll(100); }
};

TEST_F(PlaySequenceTest, LocksPlaysReleasesAndStopsOnItsTicks) {
  SetShortTones();
  form.Help.Topic = kTopicFrequency;  // what a preset would leave pending
  // Closed by hand, so that finding it open after the first tick proves the sequence opened it.
  form.Help.TopicOpen[61] = false;
  form.Button1.UserClick();
  EXPECT_TRUE(form.LydTimer.Enabled());
  Tick();
  EXPECT_EQ(form.Play.Step, 1);
  EXPECT_EQ(form.LHelp1.Caption(), "FREKVENS - ANTAL TONER - FORSINKELSE:");
  EXPECT_TRUE(form.Help.TopicOpen[61]);
  Tick();
  EXPECT_TRUE(form.Button1.Enabled());  // the flag is set, not yet applied
  Tick();
  EXPECT_FALSE(form.Button1.Enabled());
  EXPECT_FALSE(form.BtReset.Enabled());
  Tick();
  EXPECT_TRUE(window.sound.Played().empty());
  // Read before the tick that plays. The tick itself adds only 10, so a difference of 100 or more
  // has to come from the blocking sound.
  const std::int64_t beforeSound = window.clock.Now();
  Tick();
  ASSERT_EQ(window.sound.Played().size(), 1u);
  EXPECT_EQ(window.sound.Played()[0],
            BuildWaveImage(form.Settings, PlayArgumentsFor(form.Settings, 50)));
  EXPECT_GE(window.clock.Now() - beforeSound, 100);  // the window waited for the sound
  while (form.Play.Step < 8) {
    Tick();
  }
  EXPECT_FALSE(form.Button1.Enabled());
  Tick();
  EXPECT_TRUE(form.Button1.Enabled());
  EXPECT_TRUE(form.BtReset.Enabled());
  Tick();
  EXPECT_TRUE(form.LydTimer.Enabled());
  Tick();
  EXPECT_EQ(form.Play.Step, 11);
  EXPECT_FALSE(form.LydTimer.Enabled());
  // Time for 100 more ticks: with the timer off, none may play the sound again.
  window.clock.Advance(1000);
  EXPECT_EQ(window.sound.Played().size(), 1u);
  for (bool open : form.Help.TopicOpen) {
    EXPECT_TRUE(open);
  }
}

TEST_F(PlaySequenceTest, FourTonesThatNeverOverlapPlayWithFactor200) {
  form.RBFireToner.UserClick();
  // Tones of 800 started 1000 apart leave gaps of 200: tone 2 ends at 1800, before tone 3 starts
  // at 2000.
  form.SBLength.UserScroll(800);
  form.SetToneStart(2, 1000);
  form.SetToneStart(3, 2000);
  form.SetToneStart(4, 3000);
  form.Button1.UserClick();
  window.clock.Advance(200);
  EXPECT_EQ(form.Play.MaxOverlap, 1);
  ASSERT_EQ(window.sound.Played().size(), 1u);
  EXPECT_EQ(window.sound.Played()[0],
            BuildWaveImage(form.Settings, PlayArgumentsFor(form.Settings, 200)));
}

TEST_F(PlaySequenceTest, ASecondPressBeforeTheLockRestartsTheSequence) {
  SetShortTones();
  form.Button1.UserClick();
  Tick();
  Tick();
  // The lock is applied on the third tick, so after two the button still takes a press. The step
  // goes back to 0 before the first run reaches its sound, which leaves one image in all.
  form.Button1.UserClick();
  EXPECT_EQ(form.Play.Step, 0);
  Tick();
  EXPECT_EQ(form.Play.Step, 1);
  window.clock.Advance(1000);
  EXPECT_EQ(window.sound.Played().size(), 1u);
  EXPECT_FALSE(form.LydTimer.Enabled());
}

TEST_F(PlaySequenceTest, ARefusedFrequencyShowsItsMessageAndTheSequenceGoesOn) {
  // Settings hold tenths of a hertz: 200000 is the 20000Hz of the message below.
  form.Settings.ToneFreq[1] = 200000;  // beyond what the window lets a user set
  form.Button1.UserClick();
  window.clock.Advance(200);
  EXPECT_TRUE(window.sound.Played().empty());
  ASSERT_EQ(window.messages.Shown().size(), 1u);
  EXPECT_EQ(window.messages.Shown()[0],
            "Sample rate of 22050 is too Low to play a tone of 20000Hz or 330Hz");
  EXPECT_TRUE(form.Button1.Enabled());
  EXPECT_FALSE(form.LydTimer.Enabled());
}

}  // namespace
}  // namespace klangvirke
