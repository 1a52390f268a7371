// The sizes of a sound and the parts of its WAVE image that every image
// builder shares: sample counts, the 46-byte header, the sample byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/play_arguments.h"
#include "engine/tone_settings.h"

namespace klangvirke {

using WaveImage = std::vector<std::uint8_t>;

constexpr int kWaveHeaderSize = 46;
constexpr int kSilenceByte = 127;

struct WaveLayout {
  int SampleRate = 0;
  int ToneSamples = 0;               // r: the length of every tone in samples
  OneBased<int, kMaxTones> Start{};  // D_t: where tone t starts, in samples (D_1 = 0)
  int SampleCount = 0;               // N: the length of the whole sound
  int Tones = 1;                     // n: how many tones sound
};

WaveLayout ComputeWaveLayout(const ToneSettings& settings, const PlayToneArgs& args);

// A new image holding the header for the layout, with room for its samples.
WaveImage StartWaveImage(const WaveLayout& layout);

// A new image holding the header for the layout and all its sample bytes,
// 0 until a builder that writes them in place does so (SamplesOf).
WaveImage SizedWaveImage(const WaveLayout& layout);

// The first sample byte of an image, just after its header.
inline std::uint8_t* SamplesOf(WaveImage& image) {
  return image.data() + kWaveHeaderSize;
}

// The relative position index / (count - 1) within a stretch of count samples;
// 0 for a stretch too short to have two ends.
inline double RelativePosition(int index, int count) {
  return count > 1 ? index / static_cast<double>(count - 1) : 0.0;
}

// Where tone t (1..4) stands in its vibrato damping curve at sample index i
// of the whole sound: tone 1's damping runs over the whole sound, the other
// tones' over their own length from their start.
inline double DampingPosition(const WaveLayout& layout, int tone, int i) {
  if (tone == 1) {
    return RelativePosition(i, layout.SampleCount);
  }
  return RelativePosition(i - layout.Start[tone], layout.ToneSamples);
}

// The byte for a mix already divided by the tone count: truncated toward zero
// and lifted by 127. Values beyond the byte's range are held at 0 or 255
// rather than wrapped around, which would turn a loud sample into a click at
// the opposite extreme.
template <typename Real>
std::uint8_t SampleByte(Real mixPerTone) {
  // Truncation lands in -127..128 exactly when the value is first held
  // there; a value that is not a number plays as silence.
  Real held = mixPerTone == mixPerTone ? mixPerTone : Real(0);
  held = held < Real(-127) ? Real(-127) : held;
  held = held > Real(128) ? Real(128) : held;
  return static_cast<std::uint8_t>(static_cast<int>(held) + kSilenceByte);
}

// The guard: tones 1 and 2 must not lie above 0.6 times the sample rate.
bool FrequenciesPlayable(int sampleRate, const PlayToneArgs& args);
std::string FrequencyTooHighMessage(int sampleRate, const PlayToneArgs& args);

}  // namespace klangvirke
