/*
 * Holds one table row per tone setting and checks settings against it. SettingKeys hands out the
 * rows, and Accepts takes one row, reaches each of its values through the row's field function and
 * tests them one by one, then tests the list as a whole where the row has a rule for it. Nothing
 * here converts units or reads text: values are compared as ToneSettings stores them, so a
 * frequency is already in tenths of a hertz. The table is never changed, so calls share no
 * changing state.
 */
#include "lesson/setting_keys.h"

#include <array>

#include "platform/texts.h"

namespace klangvirke::lesson {
namespace {

// Each field function returns a reference into the settings it is given, so the same row serves
// for reading and for writing, and the reference lives no longer than those settings. Rows with
// count 1 ignore the element number; the others use it as an index that starts at 1. The accepted
// texts spell out the limits by hand, so a changed range needs both texts changed with it.
const std::array kKeys = {
    SettingKey{"rate",
               1,
               ValueUnit::Whole,
               {kSampleRates.front(), kSampleRates.back()},
               true,
               ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "11025, 22050 eller 44100"),
               "11025, 22050 or 44100",
               [](ToneSettings& s, int) -> int& { return s.SampleRate; }},
    SettingKey{"tones", 1, ValueUnit::Whole, kToneCountRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et helt tal fra 1 til 4"), "a whole number 1..4",
               [](ToneSettings& s, int) -> int& { return s.ToneCount; }},
    SettingKey{"freq", kMaxTones, ValueUnit::Tenths, kToneFreqRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "hertz fra 0 til 1760 med højst én decimal"),
               "hertz 0..1760 with at most one decimal",
               [](ToneSettings& s, int k) -> int& { return s.ToneFreq[k]; }},
    SettingKey{"start", kMaxTones, ValueUnit::Whole, kToneStartRange, false, ListRule::StartTimes,
               KLANGVIRKE_TEXT("Lesson",
                               "et helt antal millisekunder fra 0 til 5000, det første 0 og intet "
                               "mindre end det før"),
               "whole milliseconds 0..5000, the first 0 and none smaller than the one before",
               [](ToneSettings& s, int k) -> int& { return s.ToneStart[k]; }},
    SettingKey{"length", 1, ValueUnit::Whole, kToneLengthRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et helt antal millisekunder fra 100 til 5000"),
               "a whole number of milliseconds 100..5000",
               [](ToneSettings& s, int) -> int& { return s.ToneLength; }},
    SettingKey{"volume", 1, ValueUnit::Whole, kVolumeRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et helt tal fra 1 til 100 (procent)"),
               "a whole number 1..100 (percent)",
               [](ToneSettings& s, int) -> int& { return s.Volume; }},
    SettingKey{"sine", kPartialCount, ValueUnit::Whole, kPartialLevelRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et helt tal fra -100 til 100 (hundrededele)"),
               "a whole number -100..100 (hundredths)",
               [](ToneSettings& s, int k) -> int& { return s.PartialLevel[kSineRow][k]; }},
    SettingKey{"cosine", kPartialCount, ValueUnit::Whole, kPartialLevelRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et helt tal fra -100 til 100 (hundrededele)"),
               "a whole number -100..100 (hundredths)",
               [](ToneSettings& s, int k) -> int& { return s.PartialLevel[kCosineRow][k]; }},
    SettingKey{"envelope", 1, ValueUnit::Whole, kCurveNoRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et kurvenummer fra 1 til 10"), "a curve number 1..10",
               [](ToneSettings& s, int) -> int& { return s.VolCurveNo; }},
    SettingKey{"damping", 1, ValueUnit::Whole, kCurveNoRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et kurvenummer fra 1 til 10"), "a curve number 1..10",
               [](ToneSettings& s, int) -> int& { return s.VibCurveNo; }},
    SettingKey{"vibrato-depth", 1, ValueUnit::Tenths, kVibDepthRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "hertz fra 0 til 200 med højst én decimal"),
               "hertz 0..200 with at most one decimal",
               [](ToneSettings& s, int) -> int& { return s.VibDepth; }},
    SettingKey{"vibrato-rate", 1, ValueUnit::Whole, kVibRateRange, false, ListRule::None,
               KLANGVIRKE_TEXT("Lesson", "et helt antal hertz fra 0 til 440"),
               "a whole number of hertz 0..440",
               [](ToneSettings& s, int) -> int& { return s.VibRate; }},
};

// The rate row's range gives only its lowest and highest rate: 30000 lies inside it and is still
// refused, because sampleRates sends the value to IsSampleRate instead.
bool ValueAccepted(const SettingKey& key, int value) {
  return key.sampleRates ? IsSampleRate(value) : key.range.Contains(value);
}

}  // namespace

// The span points at the table itself, which lasts as long as the program, so callers may keep it.
std::span<const SettingKey> SettingKeys() {
  return kKeys;
}

// The settings come by value because field needs a non-const reference; the caller's own are left
// alone.
bool Accepts(const SettingKey& key, ToneSettings settings) {
  // All count elements are tested, whatever ToneCount says, so an unused tone with a value out of
  // range also makes the key fail.
  for (int k = 1; k <= key.count; ++k) {
    if (!ValueAccepted(key, key.field(settings, k))) {
      return false;
    }
  }
  if (key.rule == ListRule::StartTimes) {
    if (key.field(settings, 1) != 0) {
      return false;
    }
    // Starts at 2 because each step looks back at k - 1. Equal starts pass: 0, 500, 500, 1200 is
    // accepted, while 0, 800, 500 fails at k = 3.
    for (int k = 2; k <= key.count; ++k) {
      if (key.field(settings, k) < key.field(settings, k - 1)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace klangvirke::lesson
