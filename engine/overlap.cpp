/*
 * Counts sounding tones on a 100 ms grid and turns the peak into a volume factor.
 */
#include "engine/overlap.h"

#include <algorithm>
#include <cmath>

#include "engine/round_half_even.h"

namespace klangvirke {

int MaxOverlap(const ToneSettings& s) {
  const int lastTone = std::clamp(s.ToneCount, 1, kMaxTones);
  // A last tone starting at 250 and lasting 1000 gives 12.5, rounded to 12, so 1200 is the last
  // moment counted.
  const int gridPoints = RoundHalfEven((s.ToneStart[lastTone] + s.ToneLength) / 100.0);
  int most = 0;
  for (int step = 1; step <= gridPoints; ++step) {
    const int moment = 100 * step;
    int sounding = 0;
    for (int t = 1; t <= lastTone; ++t) {
      if (s.ToneStart[t] <= moment && moment <= s.ToneStart[t] + s.ToneLength) {
        ++sounding;
      }
    }
    most = std::max(most, sounding);
  }
  return most;
}

std::uint8_t VolumeFactor(int toneCount, int maxOverlap) {
  if (maxOverlap < 1) {
    maxOverlap = 1;
  }
  // Three tones with two overlapping give 75.
  return static_cast<std::uint8_t>(RoundHalfEven(toneCount * 50.0 / maxOverlap));
}

}  // namespace klangvirke
