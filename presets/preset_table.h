// The instrument and wave-shape presets as plain data: one row per preset
// button, shared by the window and by klangvirke-wav.
#pragma once

#include <span>
#include <string_view>

#include "engine/tone_settings.h"
#include "links/help_topic_numbers.h"

namespace klangvirke {

// What the envelope curve number is once a preset's sequence has run.
enum class EnvelopeAfterPreset {
  Unchanged,  // the instruments: the user adds an envelope by hand
  Flat,       // curve 1
};

// What the vibrato damping curve number is once a preset's sequence has run.
enum class VibratoAfterPreset {
  Unchanged,
  NextCurve,  // one up, 1 after 10
};

struct PresetRow {
  std::string_view button;   // the window's control name, "BtKlaver"
  std::string_view caption;  // the button's caption, "Klaver"
  // Sine levels of partials 1..12 in hundredths; element 0 is unused.
  OneBased<int, kPartialCount> levels;
  HelpTopic helpTopic;
  EnvelopeAfterPreset envelope;
  VibratoAfterPreset vibrato;
};

// Every preset, in the order of the window's preset table.
std::span<const PresetRow> PresetTable();

// The row of the button with this control name, or nullptr.
const PresetRow* FindPresetByButton(std::string_view button);

// The row whose caption equals text, ignoring the case of ASCII and Danish
// (Latin-1) letters in UTF-8: "klaver", "FLØJTE", "trekant-form". nullptr when
// none does.
const PresetRow* FindPresetByCaption(std::string_view text);

// Whether two captions are the same but for the case of ASCII and Danish
// letters, as FindPresetByCaption compares them.
bool SameCaption(std::string_view one, std::string_view other);

// The captions of all presets, in table order, joined by ", ".
std::string_view PresetCaptionList();

// Sets what a preset leaves behind once its sequence has run: the sine levels
// and the two curve numbers. The cosine levels are left as they are.
void ApplyPresetOutcome(const PresetRow& preset, ToneSettings& settings);

}  // namespace klangvirke
