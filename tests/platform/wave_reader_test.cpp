/*
 * Feeds the reader images built by the engine, first intact, then cut short or with single header
 * bytes changed, to show which it refuses and which it still reads.
 */
#include "platform/wave_reader.h"

#include <gtest/gtest.h>

#include "engine/image_builders.h"

namespace klangvirke::platform {
namespace {

TEST(ReadPcm8Mono, FindsTheRateAndSamplesOfAnImage) {
  ToneSettings s = StartToneSettings();
  s.ToneLength = 100;
  const WaveImage image = BuildWaveImage(s, PlayArgumentsFor(s, 50));
  const auto pcm = ReadPcm8Mono(image);
  ASSERT_TRUE(pcm.has_value());
  EXPECT_EQ(pcm->sampleRate, 22050);
  // 100 ms at 22050 samples a second.
  EXPECT_EQ(pcm->samples.size(), 2205u);
  // The samples point into the image itself, so the image has to outlive them.
  EXPECT_EQ(pcm->samples.data(), image.data() + kWaveHeaderSize);
}

TEST(ReadPcm8Mono, RejectsDamagedImagesWithoutReadingPastThem) {
  ToneSettings s = StartToneSettings();
  s.ToneLength = 100;
  const WaveImage good = BuildWaveImage(s, PlayArgumentsFor(s, 50));
  // Every prefix of the header, and a data chunk claiming more than is there.
  for (std::size_t size = 0; size < kWaveHeaderSize; ++size) {
    EXPECT_FALSE(ReadPcm8Mono(WaveImage(good.begin(), good.begin() + size)).has_value()) << size;
  }
  WaveImage longClaim = good;
  // The top byte of the data length now claims about 2 GB; the reader cuts that to the bytes
  // present.
  longClaim[42 + 3] = 0x7f;
  const auto pcm = ReadPcm8Mono(longClaim);
  ASSERT_TRUE(pcm.has_value());
  EXPECT_EQ(pcm->samples.size(), good.size() - kWaveHeaderSize);
  WaveImage hugeFormat = good;
  hugeFormat[16 + 3] = 0x7f;
  EXPECT_FALSE(ReadPcm8Mono(hugeFormat).has_value());
  WaveImage stereo = good;
  // Offset 22 holds the channel count.
  stereo[22] = 2;
  EXPECT_FALSE(ReadPcm8Mono(stereo).has_value());
}

}  // namespace
}  // namespace klangvirke::platform
