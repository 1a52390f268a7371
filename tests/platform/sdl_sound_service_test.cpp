// The SDL sound service against SDL's own test drivers: "disk" writes what a
// device would play to a file, "dummy" plays into nothing at the real pace.
#include "platform/sdl/sdl_sound_service.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/image_builders.h"

namespace klangvirke::platform {
namespace {

WaveImage ShortTone(int lengthMs) {
  ToneSettings s = StartToneSettings();
  s.SampleRate = 11025;
  s.ToneLength = lengthMs;
  return BuildWaveImage(s, PlayArgumentsFor(s, 50));
}

std::string TempPath(const char* name) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir != nullptr ? dir : "/tmp") + "/" + name + std::to_string(::getpid());
}

TEST(SdlSoundService, DiskDriverReceivesExactlyTheSamples) {
  const std::string file = TempPath("klangvirke-disk-audio-");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  const WaveImage image = ShortTone(300);
  {
    SdlSoundService sound;
    ASSERT_TRUE(sound.PlayWaveImage(image));
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> played{std::istreambuf_iterator<char>(in), {}};
  std::remove(file.c_str());
  const std::vector<std::uint8_t> samples(image.begin() + kWaveHeaderSize, image.end());
  // The driver writes whole buffers, and its silence (128 for unsigned 8-bit)
  // as long as the device is paused: on a busy machine some may come before
  // the sound, and whatever follows it is silence. The sound itself arrives
  // in one piece.
  ASSERT_GE(played.size(), samples.size());
  const auto start = std::search(played.begin(), played.end(), samples.begin(), samples.end());
  ASSERT_NE(start, played.end());
  EXPECT_TRUE(std::all_of(played.begin(), start, [](std::uint8_t b) { return b == 128; }));
}

TEST(SdlSoundService, ReturnsOnlyWhenTheSoundHasHadTimeToPlay) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSoundService sound;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(sound.PlayWaveImage(ShortTone(400)));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_GE(elapsed, std::chrono::milliseconds(390));
}

// A wait that says stop after a number of questions.
struct StoppingWait final : PlaybackWait {
  explicit StoppingWait(int answers) : yesLeft(answers) {}
  void Begin() override { ++begun; }
  void End() override { ++ended; }
  bool KeepPlaying() override {
    ++asked;
    return yesLeft-- > 0;
  }
  int yesLeft;
  int begun = 0;
  int ended = 0;
  int asked = 0;
};

TEST(SdlSoundService, AsksTheWaitWhilePlayingAndStopsAtOnceWhenItSaysSo) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSoundService sound;
  StoppingWait playsOn(1000000);
  sound.SetWait(&playsOn);
  ASSERT_TRUE(sound.PlayWaveImage(ShortTone(300)));
  // Asked every 10 ms or so, begun and ended once.
  EXPECT_GE(playsOn.asked, 10);
  EXPECT_EQ(playsOn.begun, 1);
  EXPECT_EQ(playsOn.ended, 1);

  StoppingWait stops(3);
  sound.SetWait(&stops);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(sound.PlayWaveImage(ShortTone(5000)));
  // Long before the 5 s the sound lasts (the bound leaves room for a busy
  // machine: the asks counted below say when it stopped).
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
  EXPECT_EQ(stops.asked, 4);
  EXPECT_EQ(stops.ended, 1);
}

// What the wait hears of the sound's progress.
struct ProgressWait final : PlaybackWait {
  void Begin() override {}
  void End() override {}
  bool KeepPlaying() override { return true; }
  void Playing(long taken, long total, int sampleRate) override {
    heard.push_back({taken, total, sampleRate});
  }
  struct Heard {
    long taken, total;
    int sampleRate;
  };
  std::vector<Heard> heard;
};

// Before every question the wait is told how much the device has taken from
// the queue: from the first samples on, never back, to all of them.
TEST(SdlSoundService, TellsTheWaitHowFarTheDeviceHasCome) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSoundService sound;
  ProgressWait wait;
  sound.SetWait(&wait);
  const WaveImage image = ShortTone(400);
  const long samples = static_cast<long>(image.size()) - kWaveHeaderSize;
  ASSERT_TRUE(sound.PlayWaveImage(image));
  ASSERT_GE(wait.heard.size(), 10u);
  EXPECT_LT(wait.heard.front().taken, samples / 2);
  EXPECT_EQ(wait.heard.back().taken, samples);
  long before = 0;
  int between = 0;
  for (const auto& heard : wait.heard) {
    EXPECT_EQ(heard.total, samples);
    EXPECT_EQ(heard.sampleRate, 11025);
    EXPECT_GE(heard.taken, before);
    between += heard.taken > 0 && heard.taken < samples;
    before = heard.taken;
  }
  // The device's pace shows on the way: some answers fall in between.
  EXPECT_GE(between, 3);
}

TEST(SdlSoundService, RefusesWhatIsNotAnEightBitMonoWaveImage) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSoundService sound;
  WaveImage image = ShortTone(100);
  EXPECT_FALSE(sound.PlayWaveImage(WaveImage(image.begin(), image.begin() + 30)));
  image[34] = 16;  // bits per sample
  EXPECT_FALSE(sound.PlayWaveImage(image));
  EXPECT_FALSE(sound.PlayWaveImage({}));
}

TEST(SdlSoundService, WithoutADeviceSaysSoOnceAndGoesOn) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSoundService sound;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(sound.PlayWaveImage(ShortTone(100)));
  EXPECT_FALSE(sound.PlayWaveImage(ShortTone(100)));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("ingen lyd"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// Prepared, the device has been opened before any sound (the disk driver
// makes its file then), and a sound plays as it would have.
TEST(SdlSoundService, PreparingOpensTheDeviceOnceBeforeAnySound) {
  const std::string file = TempPath("klangvirke-prepared-audio-");
  std::remove(file.c_str());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  const WaveImage image = ShortTone(200);
  SdlSoundService sound;
  sound.Prepare();
  EXPECT_EQ(::access(file.c_str(), F_OK), 0) << "the device was not opened";
  sound.Prepare();  // a second time changes nothing
  ASSERT_TRUE(sound.PlayWaveImage(image));
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> played{std::istreambuf_iterator<char>(in), {}};
  std::remove(file.c_str());
  const std::vector<std::uint8_t> samples(image.begin() + kWaveHeaderSize, image.end());
  EXPECT_NE(std::search(played.begin(), played.end(), samples.begin(), samples.end()),
            played.end());
}

TEST(SdlSoundService, PreparingWithoutADeviceSaysNothingAndTheFirstSoundSaysSo) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSoundService sound;
  ::testing::internal::CaptureStderr();
  sound.Prepare();
  const std::string prepared = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(prepared, "");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(sound.PlayWaveImage(ShortTone(100)));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("ingen lyd"), std::string::npos) << said;
}

}  // namespace
}  // namespace klangvirke::platform
