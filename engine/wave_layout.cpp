#include "engine/wave_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace klangvirke {
namespace {

// milliseconds * rate div 1000, without overflow for any int arguments.
int MsToSamples(std::int64_t ms, int sampleRate) {
  const std::int64_t samples = ms * sampleRate / 1000;
  return static_cast<int>(std::clamp<std::int64_t>(samples, 0, INT32_MAX - kWaveHeaderSize));
}

void PutU32(WaveImage& image, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    image.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

void PutU16(WaveImage& image, std::uint16_t value) {
  image.push_back(static_cast<std::uint8_t>(value));
  image.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutTag(WaveImage& image, const char (&tag)[5]) {
  image.insert(image.end(), tag, tag + 4);
}

// Whole hertz, cut toward zero, for the guard's message.
int WholeHertz(double hertz) {
  if (!(std::fabs(hertz) < 2e9)) {
    return 0;
  }
  return static_cast<int>(hertz);
}

}  // namespace

WaveLayout ComputeWaveLayout(const ToneSettings& s, const PlayToneArgs& a) {
  WaveLayout layout;
  layout.SampleRate = s.SampleRate;
  layout.Tones = std::max(1, a.NTones);  // the mix is divided by it
  layout.ToneSamples = MsToSamples(a.LengthMs, s.SampleRate);
  layout.Start[1] = 0;
  layout.Start[2] = MsToSamples(a.Delay2Ms, s.SampleRate);
  layout.Start[3] = MsToSamples(a.Delay3Ms, s.SampleRate);
  layout.Start[4] = MsToSamples(a.Delay4Ms, s.SampleRate);
  // The sum is formed in milliseconds before the conversion, so the sound can
  // be one sample longer than the last tone's start plus its length.
  std::int64_t soundMs = a.LengthMs;
  switch (s.ToneCount) {
    case 2:
      soundMs += a.Delay2Ms;
      break;
    case 3:
      soundMs += a.Delay3Ms;
      break;
    case 4:
      soundMs += a.Delay4Ms;
      break;
    default:
      break;
  }
  layout.SampleCount = MsToSamples(soundMs, s.SampleRate);
  return layout;
}

WaveImage StartWaveImage(const WaveLayout& layout) {
  const auto n = static_cast<std::uint32_t>(layout.SampleCount);
  const auto rate = static_cast<std::uint32_t>(layout.SampleRate);
  WaveImage image;
  image.reserve(kWaveHeaderSize + std::size_t{n});
  PutTag(image, "RIFF");
  PutU32(image, n + 38);
  PutTag(image, "WAVE");
  PutTag(image, "fmt ");
  PutU32(image, 18);
  PutU16(image, 1);     // PCM
  PutU16(image, 1);     // mono
  PutU32(image, rate);  // samples per second
  PutU32(image, rate);  // bytes per second: one byte a sample
  PutU16(image, 1);     // block align
  PutU16(image, 8);     // bits per sample
  PutU16(image, 0);     // no extra format bytes
  PutTag(image, "data");
  PutU32(image, n);
  return image;
}

bool FrequenciesPlayable(int sampleRate, const PlayToneArgs& a) {
  const double limit = 0.6 * sampleRate;
  return !(limit < a.Freq1) && !(limit < a.Freq2);
}

std::string FrequencyTooHighMessage(int sampleRate, const PlayToneArgs& a) {
  char text[160];
  std::snprintf(text, sizeof text, "Sample rate of %d is too Low to play a tone of %dHz or %dHz",
                sampleRate, WholeHertz(a.Freq1), WholeHertz(a.Freq2));
  return text;
}

WaveImage SizedWaveImage(const WaveLayout& layout) {
  WaveImage image = StartWaveImage(layout);
  image.resize(kWaveHeaderSize + static_cast<std::size_t>(layout.SampleCount));
  return image;
}

}  // namespace klangvirke
