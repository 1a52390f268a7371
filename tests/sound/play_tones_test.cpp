/*
 * Calls PlayTones without a window, on recorders that tell playing from refusing: one image and no
 * message, or one message and no image. Each test adjusts the start settings first and then
 * derives the arguments from them, since later changes to the settings would not reach arguments
 * already made.
 */
#include "sound/play_tones.h"

#include <gtest/gtest.h>

#include "engine/image_builders.h"
#include "platform/headless/recording_message_box.h"
#include "platform/headless/recording_sound_service.h"

namespace klangvirke {
namespace {

class PlayTonesTest : public ::testing::Test {
 protected:
  ToneSettings settings_ = StartToneSettings();
  platform::RecordingMessageBox messages_;
  platform::RecordingSoundService sound_;
};

TEST_F(PlayTonesTest, PlaysTheImageOfTheSettings) {
  settings_.ToneLength = 100;
  const PlayToneArgs args = PlayArgumentsFor(settings_, 50);
  PlayTones(settings_, args, messages_, sound_);
  EXPECT_TRUE(messages_.Shown().empty());
  ASSERT_EQ(sound_.Played().size(), 1u);
  EXPECT_EQ(sound_.Played()[0], BuildWaveImage(settings_, args));
}

TEST_F(PlayTonesTest, RefusesATooHighFrequencyWithAMessageAndNoSound) {
  settings_.SampleRate = 11025;
  PlayToneArgs args = PlayArgumentsFor(settings_, 50);
  // Set in the arguments alone, and with a fraction to show that the message gives whole hertz:
  // 7000.4 reads as 7000Hz.
  args.Freq2 = 7000.4;
  PlayTones(settings_, args, messages_, sound_);
  EXPECT_TRUE(sound_.Played().empty());
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0],
            "Sample rate of 11025 is too Low to play a tone of 440Hz or 7000Hz");
}

TEST_F(PlayTonesTest, PlaysTonesThreeAndFourAboveTheLimit) {
  settings_.SampleRate = 11025;
  settings_.ToneCount = 4;
  settings_.ToneLength = 100;
  PlayToneArgs args = PlayArgumentsFor(settings_, 50);
  // Higher than the 7000.4 refused for tone 2 at this same rate, yet played: the limit does not
  // hold for tones 3 and 4.
  args.Freq3 = 9000;
  args.Freq4 = 9000;
  PlayTones(settings_, args, messages_, sound_);
  EXPECT_TRUE(messages_.Shown().empty());
  EXPECT_EQ(sound_.Played().size(), 1u);
}

}  // namespace
}  // namespace klangvirke
