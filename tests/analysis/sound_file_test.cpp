// Sound files wider than 8 bits hold the sound's values before the byte
// step by the stated rule, and the reader takes every type back.
#include <sndfile.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/sound_file_reader.h"
#include "analysis/sound_file_writer.h"
#include "engine/image_builders.h"
#include "known_sounds.h"

namespace klangvirke {
namespace {

using analysis::EncodeSoundFile;
using analysis::SoundFormat;
using analysis::WideSample;
using testing::ImageOf;
using testing::TemporaryFile;

// The rule of --bits, value by value.
TEST(WideSample, ScalesRoundsHalvesToEvenAndHolds) {
  struct Case {
    double value;
    int bits;
    int sample;
  };
  const Case cases[] = {
      {0, 16, 0},           {1, 16, 256},         {-127, 16, -32512},    {127.99, 16, 32765},
      {128, 16, 32767},      // held at the top
      {-128.5, 16, -32768},  // held at the bottom
      {0.5 / 256, 16, 0},    // a half goes to the even neighbour
      {1.5 / 256, 16, 2},   {2.5 / 256, 16, 2},   {-2.5 / 256, 16, -2},  {1, 24, 65536},
      {128, 24, 8388607},   {-200, 24, -8388608}, {std::nan(""), 16, 0},  // not a number plays as
                                                                          // silence
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WideSample(c.value, c.bits), c.sample) << c.value << " at " << c.bits;
  }
}

std::vector<int> ReadSamples(const std::string& path, SF_INFO& info, int bits) {
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
  if (file == nullptr) {
    return {};
  }
  std::vector<int> samples(static_cast<std::size_t>(info.frames));
  sf_read_int(file, samples.data(), info.frames);
  sf_close(file);
  for (int& s : samples) {
    s >>= 32 - bits;
  }
  return samples;
}

struct WideCase {
  SoundFormat format;
  int bits;
  int major;
  int subtype;
  const char* suffix;
};

// A sound with vibrato, an envelope and two tones, so that its values fill
// the range and cross many steps.
ToneSettings Busy() {
  ToneSettings s = StartToneSettings();
  s.ToneCount = 2;
  s.ToneFreq[2] = 6600;
  s.ToneStart = {0, 0, 300, 300, 300};
  s.ToneLength = 700;
  s.VolCurveNo = 8;
  s.VibDepth = 55;
  s.VibRate = 6;
  NormalisePartials(s);
  return s;
}

TEST(EncodeSoundFile, WaveAndFlacReadBackAsTheRulesValues) {
  const ToneSettings s = Busy();
  const PlayToneArgs args = PlayArgumentsFor(s, 50);
  const std::vector<double> values = ComputeMixValues(s, args);
  const WaveImage image = BuildWaveImage(s, args);
  ASSERT_EQ(values.size() + kWaveHeaderSize, image.size());
  const WideCase cases[] = {
      {SoundFormat::Wave, 16, SF_FORMAT_WAV, SF_FORMAT_PCM_16, ".wav"},
      {SoundFormat::Wave, 24, SF_FORMAT_WAV, SF_FORMAT_PCM_24, ".wav"},
      {SoundFormat::Flac, 16, SF_FORMAT_FLAC, SF_FORMAT_PCM_16, ".flac"},
      {SoundFormat::Flac, 24, SF_FORMAT_FLAC, SF_FORMAT_PCM_24, ".flac"},
  };
  for (const WideCase& c : cases) {
    SCOPED_TRACE(std::string(c.suffix) + " " + std::to_string(c.bits));
    const auto bytes = EncodeSoundFile(values, s.SampleRate, c.format, c.bits);
    ASSERT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(bytes));
    TemporaryFile file(c.suffix);
    file.Write(std::get<std::vector<std::uint8_t>>(bytes));
    SF_INFO info{};
    const std::vector<int> samples = ReadSamples(file.Path(), info, c.bits);
    EXPECT_EQ(info.format, c.major | c.subtype);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, s.SampleRate);
    ASSERT_EQ(samples.size(), values.size());
    int differentBytes = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
      ASSERT_EQ(samples[i], WideSample(values[i], c.bits)) << "sample " << i;
      // The 8-bit sound is the same value truncated: the byte step of the
      // wide sample is the byte LYD plays, but where the engine's faster
      // builder lands on the other side of a step.
      const double steps = std::ldexp(samples[i], 8 - c.bits);
      const int byte = SampleByte(steps);
      const int played = image[kWaveHeaderSize + i];
      EXPECT_LE(std::abs(byte - played), 1) << "sample " << i;
      differentBytes += byte != played;
    }
    EXPECT_LT(differentBytes, static_cast<int>(values.size() / 500));
  }
}

TEST(EncodeSoundFile, OggHoldsTheSoundCompressed) {
  const ToneSettings s = Busy();
  const std::vector<double> values = ComputeMixValues(s, PlayArgumentsFor(s, 50));
  const auto bytes = EncodeSoundFile(values, s.SampleRate, SoundFormat::Ogg, 0);
  ASSERT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(bytes));
  TemporaryFile file(".ogg");
  file.Write(std::get<std::vector<std::uint8_t>>(bytes));
  const analysis::Recording read = testing::ReadBack(file);
  EXPECT_EQ(read.sampleRate, s.SampleRate);
  ASSERT_EQ(read.samples.size(), values.size());
  // Lossy, but the same sound: within a few per cent of its power.
  double error = 0;
  double power = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double expected = values[i] / 128;
    error += (read.samples[i] - expected) * (read.samples[i] - expected);
    power += expected * expected;
  }
  EXPECT_LT(error, 0.01 * power);
}

TEST(ReadSoundFile, EightBitIsTakenHalfAStepAwayFromSilence) {
  // Bytes 127 (silence), 128, 126, 255, 0 of an 8-bit file of this program.
  WaveImage image = {};
  ToneSettings s = StartToneSettings();
  s.ToneLength = 100;
  image = ImageOf(s);
  image.resize(kWaveHeaderSize);
  const std::uint8_t bytes[] = {127, 128, 126, 255, 0, 127, 127, 127, 127, 127};
  image.insert(image.end(), std::begin(bytes), std::end(bytes));
  // The header's sizes for ten samples.
  const auto put = [&image](std::size_t at, std::uint32_t value) {
    for (int b = 0; b < 4; ++b) {
      image[at + b] = static_cast<std::uint8_t>(value >> (8 * b));
    }
  };
  put(4, 10 + 38);
  put(42, 10);
  TemporaryFile file(".wav");
  file.Write(image);
  const analysis::Recording read = testing::ReadBack(file);
  const std::vector<double> expected = {0, 1.5 / 128, -1.5 / 128, 128.5 / 128, -127.5 / 128,
                                        0, 0,         0,          0,           0};
  EXPECT_EQ(read.samples, expected);
}

TEST(ReadSoundFile, SaysWhyAFileCannotBeRead) {
  TemporaryFile text(".wav");
  text.Write({'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'});
  const std::string paths[] = {text.Path(), text.Path() + ".missing", ::testing::TempDir()};
  for (const std::string& path : paths) {
    const auto read = analysis::ReadSoundFile(path);
    ASSERT_TRUE(std::holds_alternative<analysis::SoundFileError>(read)) << path;
    EXPECT_FALSE(std::get<analysis::SoundFileError>(read).reason.empty()) << path;
  }
}

}  // namespace
}  // namespace klangvirke
