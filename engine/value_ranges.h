// The values every tone setting may take, in the units the settings are
// stored in. The lesson files and klangvirke-wav's options check against
// these, so a value one of them accepts the other accepts too.
#pragma once

#include <array>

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
inline constexpr ValueRange kPartialLevelRange{-100, 100};  // hundredths
inline constexpr ValueRange kCurveNoRange{1, 10};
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

}  // namespace klangvirke
