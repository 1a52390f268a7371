/*
 * Converts a measured tone into whole-number settings by overwriting fields of the start settings.
 * The partials are normalised last, once all their levels are in place.
 */
#include "analysis/analysed_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/round_half_even.h"
#include "engine/value_ranges.h"

namespace klangvirke::analysis {
namespace {

int Held(double value, ValueRange range) {
  // Rounded first, then limited, so a length of 7.2 s becomes 7200 and is held at 5000.
  return std::clamp(RoundHalfEven(value), range.low, range.high);
}

int RateFor(int recordingRate) {
  // The first rate that fits is taken, which relies on ascending order: 16000 gives 22050, and
  // 96000 falls through to the last.
  for (const int rate : kSampleRates) {
    if (rate >= recordingRate) {
      return rate;
    }
  }
  return kSampleRates.back();
}

}  // namespace

ToneSettings SettingsFor(const AnalysedTone& tone, int recordingRate) {
  ToneSettings s = StartToneSettings();
  s.SampleRate = RateFor(recordingRate);
  s.ToneCount = 1;
  s.ToneFreq[1] = Held(tone.frequency * 10, kToneFreqRange);
  s.ToneLength = Held(tone.seconds * 1000, kToneLengthRange);
  for (int k = 1; k <= kPartialCount; ++k) {
    s.PartialLevel[kSineRow][k] = Held(tone.levels[k] * 100, kSimpleLevelRange);
    s.PartialLevel[kCosineRow][k] = 0;
  }
  s.VolCurveNo = tone.envelopeCurve;
  const int depth = tone.vibrato ? Held(tone.vibratoSwing * 100, kVibDepthRange) : 0;
  const int rate = tone.vibrato ? Held(tone.vibratoRate, kVibRateRange) : 0;
  // Tested after rounding, so that a depth or rate that came out as 0 clears the other too.
  if (depth > 0 && rate > 0) {
    s.VibDepth = depth;
    s.VibRate = rate;
    s.VibCurveNo = tone.dampingCurve;
  } else {
    s.VibDepth = 0;
    s.VibRate = 0;
  }
  NormalisePartials(s);
  return s;
}

}  // namespace klangvirke::analysis
