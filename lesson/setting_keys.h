// The tone settings a lesson file holds, one row per key: its name (the
// same as klangvirke-wav's option without the "--"), how many numbers it
// takes, their unit and range, and where each lands in the settings.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/tone_settings.h"
#include "engine/value_ranges.h"
#include "platform/texts.h"

namespace klangvirke::lesson {

enum class ValueUnit {
  Whole,   // stored as written
  Tenths,  // hertz in the file, tenths of a hertz in the settings
};

enum class ListRule {
  None,
  StartTimes,  // the first 0, none smaller than the one before
};

struct SettingKey {
  std::string_view key;  // "rate"; klangvirke-wav's option is "--rate"
  int count;             // 1: one number; more: a list of exactly that many
  ValueUnit unit;
  ValueRange range;  // in the settings' units
  bool sampleRates;  // only the three sample rates
  ListRule rule;
  // What one value may be, for the messages about a wrong value; %1 and %2
  // stand for the range's ends (%1 to %3 for the sample rates).
  std::string_view acceptedDanish;
  std::string_view acceptedEnglish;
  // Element 1..count of the setting.
  int& (*field)(ToneSettings& settings, int element);
};

// What one value of the key may be, with its range's numbers filled in: in
// the language of texts, and in English for the tools' messages.
std::string AcceptedText(const SettingKey& key, const platform::Texts& texts);
std::string AcceptedEnglish(const SettingKey& key);

// In the order a saved lesson lists them.
std::span<const SettingKey> SettingKeys();

// Whether every value of the key in the settings is accepted.
bool Accepts(const SettingKey& key, ToneSettings settings);

}  // namespace klangvirke::lesson
