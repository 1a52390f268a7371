// The values every tone setting may take, in the units the settings are
// stored in: one table that the settings, the window's sliders, the value
// entry, the lesson files and klangvirke-wav's options all read, so a value
// one of them accepts the others accept too.
#pragma once

#include <array>
#include <cstddef>

#include "engine/curves.h"
#include "engine/tone_settings.h"

namespace klangvirke {

struct ValueRange {
  int low;
  int high;

  constexpr bool Contains(int value) const { return value >= low && value <= high; }
};

inline constexpr std::array<int, 3> kSampleRates = {11025, 22050, 44100};
inline constexpr ValueRange kToneCountRange{1, kMaxTones};
inline constexpr ValueRange kToneFreqRange{0, 17600};       // tenths of a hertz
inline constexpr ValueRange kToneStartRange{0, 5000};       // ms after tone 1
inline constexpr ValueRange kToneLengthRange{100, 5000};    // ms
inline constexpr ValueRange kVolumeRange{1, 100};           // percent
inline constexpr ValueRange kPartialLevelRange{-100, 100};  // hundredths, a sine or cosine part
// A partial in the simple model, whose slider shows 100 - the level.
inline constexpr ValueRange kSimpleLevelRange{0, 100};
inline constexpr ValueRange kCurveNoRange{kFirstCurve, kLastCurve};
inline constexpr ValueRange kVibDepthRange{0, 2000};  // tenths of a hertz
inline constexpr ValueRange kVibRateRange{0, 440};    // hertz

constexpr bool IsSampleRate(int rate) {
  for (const int accepted : kSampleRates) {
    if (rate == accepted) {
      return true;
    }
  }
  return false;
}

// The sample rate after rate, the last followed by the first; a rate that
// is none of them stays.
constexpr int NextSampleRate(int rate) {
  for (std::size_t i = 0; i < kSampleRates.size(); ++i) {
    if (kSampleRates[i] == rate) {
      return kSampleRates[(i + 1) % kSampleRates.size()];
    }
  }
  return rate;
}

}  // namespace klangvirke
