// What a recorded tone is made of, in the terms of this program's tone: its
// frequency, the levels of its first twelve partials relative to the
// strongest, the nearest of the ten envelope curves and its vibrato; or why
// the recording is not one tone.
#pragma once

#include <string>
#include <variant>

#include "analysis/recording.h"
#include "engine/tone_settings.h"
#include "platform/texts.h"

namespace klangvirke::analysis {

struct AnalysedTone {
  double frequency = 0;  // hertz
  // Partials 1..12, the strongest 1; element 0 unused.
  OneBased<double, kPartialCount> levels{};
  double seconds = 0;  // the tone's length
  int envelopeCurve = 1;
  bool vibrato = false;
  // The momentary frequency's swing, hertz (the settings hold a hundred
  // times this, in their tenths of a hertz), and the rate, hertz.
  double vibratoSwing = 0;
  double vibratoRate = 0;
  int dampingCurve = 1;
  double harmonicFraction = 0;  // how much of the sound the partials hold
};

enum class Refusal {
  Silence,       // nothing louder than -60 dB of full scale
  TooShort,      // under a tenth of a second of sound
  Noise,         // no steady pitch, or more noise than tone
  SeveralNotes,  // two pitches at once or one after the other
  OutOfRange,    // a pitch outside 50..1760 Hz
};

// The lowest and highest frequency found, hertz.
inline constexpr double kLowestTone = 50;
inline constexpr double kHighestTone = 1760;

std::variant<AnalysedTone, Refusal> AnalyseTone(const Recording& recording);

// Why, in a sentence for the user: Danish in the language of texts, or English.
std::string RefusalMessage(Refusal refusal, const platform::Texts& texts = platform::SourceTexts());
std::string EnglishRefusal(Refusal refusal);

}  // namespace klangvirke::analysis
