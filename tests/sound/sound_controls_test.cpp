/*
 * Works the sample rate button and the volume and length sliders on the headless window, then
 * checks the settings and captions they change. Each test gets a fresh window, so no setting
 * carries over.
 */
#include <gtest/gtest.h>

#include "support/headless_form.h"

namespace klangvirke {
namespace {

class SoundControls : public ::testing::Test {
 protected:
  testing::HeadlessForm window;
  TForm1& form = window.form;
};

TEST_F(SoundControls, SkiftCyclesTheSampleRateAndShowsItsTopicOnce) {
  // Three clicks make a full round from the starting 22050: 44100, 11025, 22050.
  form.BtnSamplerate.UserClick();
  EXPECT_EQ(form.Settings.SampleRate, 44100);
  EXPECT_EQ(form.LbSamplerate.Caption(), "44100");
  EXPECT_EQ(form.LHelp1.Caption(), "SAMPLERATE:");
  // A marker text: showing the topic again on a later click would overwrite it.
  form.LHelp2.SetCaption("kept");
  form.BtnSamplerate.UserClick();
  EXPECT_EQ(form.Settings.SampleRate, 11025);
  form.BtnSamplerate.UserClick();
  EXPECT_EQ(form.Settings.SampleRate, 22050);
  EXPECT_EQ(form.LbSamplerate.Caption(), "22050");
  EXPECT_EQ(form.LHelp2.Caption(), "kept");  // topic 3 was already shown
}

TEST_F(SoundControls, VolumeAndLengthFollowTheirSliders) {
  form.SBVol.UserScroll(0);  // clamps at 1: the volume is never 0
  EXPECT_EQ(form.Settings.Volume, 1);
  form.SBLength.UserScroll(7000);
  EXPECT_EQ(form.Settings.ToneLength, 5000);
  EXPECT_EQ(form.LbSek.Caption(), "5000");
  form.SBLength.UserScroll(100);
  EXPECT_EQ(form.LbSek.Caption(), "100");
}

}  // namespace
}  // namespace klangvirke
