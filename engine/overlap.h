// How loud each tone may be: the largest number of tones that sound at once,
// and the volume factor the LYD button derives from it.
#pragma once

#include <cstdint>

#include "engine/tone_settings.h"

namespace klangvirke {

// The largest number of tones t = 1..ToneCount that sound at the same moment,
// counted at every 100 ms from 100 ms to the end of the last tone, both ends
// of a tone included. At least 1.
int MaxOverlap(const ToneSettings& settings);

// ToneCount * 50 / maxOverlap rounded, half to even: 50 for a tone alone, so
// that overlapping tones together stay as loud as one.
std::uint8_t VolumeFactor(int toneCount, int maxOverlap);

}  // namespace klangvirke
