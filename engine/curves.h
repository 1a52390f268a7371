// The ten numbered curves that shape a tone's volume (the envelope) and the
// depth of its vibrato (the damping), each a function of the relative
// position X through the tone: 0 at its first sample, 1 at its last.
#pragma once

#include "engine/tone_settings.h"

namespace klangvirke {

constexpr int kFirstCurve = 1;
constexpr int kLastCurve = 10;

// The curve after curve: 1 follows the last curve, and so does 0, the
// number a preset leaves for a few ticks while it steps a curve.
constexpr int NextCurve(int curve) {
  return curve % kLastCurve + 1;
}

// Curve CurveNo at X. A number outside 1..10 gives 1, the flat curve: such a
// number exists only for a few milliseconds while a preset steps a curve.
double CurveValue(int CurveNo, double X);

// The vibrato damping: 0 whenever the settings have no vibrato (depth or rate
// 0), otherwise CurveValue.
double VibDampValue(const ToneSettings& settings, int CurveNo, double X);

// True when the settings make the pitch waver at all.
inline bool HasVibrato(const ToneSettings& s) {
  return s.VibDepth != 0 && s.VibRate != 0;
}

}  // namespace klangvirke
