/*
 * Supplies the starting settings and derives the partial coefficients from the integer levels, a
 * step to repeat whenever PartialLevel changes.
 */
#include "engine/tone_settings.h"

#include <cmath>

namespace klangvirke {

ToneSettings StartToneSettings() {
  ToneSettings s;
  s.SampleRate = 22050;
  s.ToneCount = 1;
  s.ToneFreq = {0, 4400, 3300, 2750, 4400};
  s.ToneStart = {0, 0, 0, 0, 0};
  s.ToneLength = 2500;
  s.Volume = 100;
  s.PartialLevel[kSineRow] = {0, 100, 50, 30, 25, 20, 10, 0, 0, 0, 0, 0, 0};
  s.PartialLevel[kCosineRow] = {};
  s.VolCurveNo = 1;
  s.VibCurveNo = 1;
  s.VibDepth = 0;
  s.VibRate = 0;
  // Needs both level rows filled in first.
  NormalisePartials(s);
  return s;
}

void NormalisePartials(ToneSettings& s) {
  s.CoefTotal = 0;
  for (int k = 1; k <= kPartialCount; ++k) {
    const int sine = s.PartialLevel[kSineRow][k];
    const int cosine = s.PartialLevel[kCosineRow][k];
    // A partial counts by its amplitude: sine 30 and cosine 40 add 50.
    s.CoefTotal += std::sqrt(static_cast<double>(sine * sine + cosine * cosine));
  }
  // The 0.01 keeps the division defined when every level is 0.
  for (int k = 1; k <= kPartialCount; ++k) {
    // With the start levels the total is 235, so level 100 becomes 100 / 235.01, about 0.4255.
    s.PartialCoef[kSineRow][k] = s.PartialLevel[kSineRow][k] / (s.CoefTotal + 0.01);
    s.PartialCoef[kCosineRow][k] = s.PartialLevel[kCosineRow][k] / (s.CoefTotal + 0.01);
  }
}

}  // namespace klangvirke
