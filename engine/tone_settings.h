// The one record that says what the next sound will be.
#pragma once

#include <array>

namespace klangvirke {

// Arrays are indexed from 1, as everywhere in the program: element 0 is unused.
template <typename T, int Count>
using OneBased = std::array<T, Count + 1>;

constexpr int kPartialCount = 12;
constexpr int kMaxTones = 4;
constexpr int kSineRow = 1;
constexpr int kCosineRow = 2;

// The ranges named beside the fields are in engine/value_ranges.h.
struct ToneSettings {
  int SampleRate = 0;                    // samples per second: 11025, 22050 or 44100
  int ToneCount = 0;                     // kToneCountRange
  OneBased<int, kMaxTones> ToneFreq{};   // tenths of a hertz, kToneFreqRange
  OneBased<int, kMaxTones> ToneStart{};  // ms after tone 1, kToneStartRange, non-decreasing
  int ToneLength = 0;                    // ms, kToneLengthRange, the length of every tone
  int Volume = 0;                        // percent, kVolumeRange
  // Row 1 the sine parts, row 2 the cosine parts; hundredths, kPartialLevelRange.
  OneBased<OneBased<int, kPartialCount>, 2> PartialLevel{};
  OneBased<OneBased<double, kPartialCount>, 2> PartialCoef{};  // normalised levels
  double CoefTotal = 0;  // sum of the partial amplitudes, hundredths
  int VolCurveNo = 0;    // envelope curve, kCurveNoRange
  int VibCurveNo = 0;    // vibrato damping curve, kCurveNoRange
  int VibDepth = 0;      // tenths of a hertz, kVibDepthRange
  int VibRate = 0;       // hertz, kVibRateRange

  bool operator==(const ToneSettings&) const = default;
};

// The values every run starts from (and Reset returns to), with the
// coefficients already normalised.
ToneSettings StartToneSettings();

// Recomputes CoefTotal and all 24 PartialCoef values from PartialLevel.
void NormalisePartials(ToneSettings& settings);

}  // namespace klangvirke
