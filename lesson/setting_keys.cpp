/*
 * Ties lesson keys to their places in ToneSettings through one table, then checks and words values
 * from it. A row carries a unit, a range, a list rule and an accessor, so code that walks
 * SettingKeys can reach a setting through field without knowing its member. Accepts tests settings
 * in their own units, while AcceptedText and AcceptedEnglish turn the same range back into the
 * file's units for messages. Both sides draw on the row, so a changed range constant alters the
 * check and the wording together.
 */
#include "lesson/setting_keys.h"

#include <array>
#include <string>

#include "platform/texts.h"

namespace klangvirke::lesson {
namespace {

// The accessors use the element number unchanged as the array index, so elements 1..count land at
// indexes 1..count, not from 0. Rows for a single number ignore it.
const std::array kKeys = {
    SettingKey{"rate",
               1,
               ValueUnit::Whole,
               {kSampleRates.front(), kSampleRates.back()},
               true,
               ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "%1, %2 eller %3"),
               "%1, %2 or %3",
               [](ToneSettings& s, int) -> int& { return s.SampleRate; }},
    SettingKey{"tones", 1, ValueUnit::Whole, kToneCountRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et helt tal fra %1 til %2"), "a whole number %1..%2",
               [](ToneSettings& s, int) -> int& { return s.ToneCount; }},
    SettingKey{"freq", kMaxTones, ValueUnit::Tenths, kToneFreqRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "hertz fra %1 til %2 med højst én decimal"),
               "hertz %1..%2 with at most one decimal",
               [](ToneSettings& s, int k) -> int& { return s.ToneFreq[k]; }},
    SettingKey{"start", kMaxTones, ValueUnit::Whole, kToneStartRange, false, ListRule::StartTimes,
               KLANGVIRKE_TEXT("Lesson",
                               "et helt antal millisekunder fra %1 til %2, det første 0 og intet "
                               "mindre end det før"),
               "whole milliseconds %1..%2, the first 0 and none smaller than the one before",
               [](ToneSettings& s, int k) -> int& { return s.ToneStart[k]; }},
    SettingKey{"length", 1, ValueUnit::Whole, kToneLengthRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et helt antal millisekunder fra %1 til %2"),
               "a whole number of milliseconds %1..%2",
               [](ToneSettings& s, int) -> int& { return s.ToneLength; }},
    SettingKey{"volume", 1, ValueUnit::Whole, kVolumeRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et helt tal fra %1 til %2 (procent)"),
               "a whole number %1..%2 (percent)",
               [](ToneSettings& s, int) -> int& { return s.Volume; }},
    SettingKey{"sine", kPartialCount, ValueUnit::Whole, kPartialLevelRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et helt tal fra %1 til %2 (hundrededele)"),
               "a whole number %1..%2 (hundredths)",
               [](ToneSettings& s, int k) -> int& { return s.PartialLevel[kSineRow][k]; }},
    SettingKey{"cosine", kPartialCount, ValueUnit::Whole, kPartialLevelRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et helt tal fra %1 til %2 (hundrededele)"),
               "a whole number %1..%2 (hundredths)",
               [](ToneSettings& s, int k) -> int& { return s.PartialLevel[kCosineRow][k]; }},
    SettingKey{"envelope", 1, ValueUnit::Whole, kCurveNoRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et kurvenummer fra %1 til %2"), "a curve number %1..%2",
               [](ToneSettings& s, int) -> int& { return s.VolCurveNo; }},
    SettingKey{"damping", 1, ValueUnit::Whole, kCurveNoRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et kurvenummer fra %1 til %2"), "a curve number %1..%2",
               [](ToneSettings& s, int) -> int& { return s.VibCurveNo; }},
    SettingKey{"vibrato-depth", 1, ValueUnit::Tenths, kVibDepthRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "hertz fra %1 til %2 med højst én decimal"),
               "hertz %1..%2 with at most one decimal",
               [](ToneSettings& s, int) -> int& { return s.VibDepth; }},
    SettingKey{"vibrato-rate", 1, ValueUnit::Whole, kVibRateRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et helt antal hertz fra %1 til %2"),
               "a whole number of hertz %1..%2",
               [](ToneSettings& s, int) -> int& { return s.VibRate; }},
};

// The wording of what a value may be, with the numbers of the key's range
// (in the file's units) or the sample rates filled in.
std::string WithRange(const SettingKey& key, const std::string& text) {
  // The rates need three places filled, %1 to %3, where a range fills two.
  if (key.sampleRates) {
    return platform::FillIn(text, {std::to_string(kSampleRates[0]), std::to_string(kSampleRates[1]),
                                   std::to_string(kSampleRates[2])});
  }
  // Tenths are divided down to hertz: an end of 17600 is shown as 1760. The division drops a
  // remainder, so an end such as 15 would read 1; range ends for Tenths keys must be whole hertz
  // to be worded exactly.
  const int divisor = key.unit == ValueUnit::Tenths ? 10 : 1;
  return platform::FillIn(
      text, {std::to_string(key.range.low / divisor), std::to_string(key.range.high / divisor)});
}

// The rate row's range only spans the first to the last rate; a number between two listed rates
// lies inside it and is still refused.
bool ValueAccepted(const SettingKey& key, int value) {
  return key.sampleRates ? IsSampleRate(value) : key.range.Contains(value);
}

}  // namespace

std::string AcceptedText(const SettingKey& key, const platform::Texts& texts) {
  // The view is copied to a string because Translate takes a C string, and the copy lives until
  // the call is over.
  return WithRange(key, texts.Translate("Lesson", std::string(key.acceptedDanish).c_str()));
}

std::string AcceptedEnglish(const SettingKey& key) {
  return WithRange(key, std::string(key.acceptedEnglish));
}

std::span<const SettingKey> SettingKeys() {
  return kKeys;
}

// The settings are taken by value because field hands out a writable reference; the caller's own
// stay untouched.
bool Accepts(const SettingKey& key, ToneSettings settings) {
  for (int k = 1; k <= key.count; ++k) {
    if (!ValueAccepted(key, key.field(settings, k))) {
      return false;
    }
  }
  // Order is tested over all key.count elements, whatever ToneCount says, so tones not in use must
  // keep it too. Equal neighbours pass: 0, 300, 300, 500 is accepted, while 0, 300, 200, 500 fails
  // at element 3.
  if (key.rule == ListRule::StartTimes) {
    if (key.field(settings, 1) != 0) {
      return false;
    }
    for (int k = 2; k <= key.count; ++k) {
      if (key.field(settings, k) < key.field(settings, k - 1)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace klangvirke::lesson
