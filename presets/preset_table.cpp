/*
 * Keeps the presets as constant rows and works from them: it finds a row by button name or
 * caption, lists the captions, and writes a preset's end result into tone settings. Both lookups
 * scan from the top and hand out pointers into the table, which stay valid for the whole run.
 * Captions are compared through one case-folding helper, while button names must match exactly.
 */
#include "presets/preset_table.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/curves.h"
#include "links/help_topic_numbers.h"

namespace klangvirke {
namespace {

// Short names for the last two columns: the four wave shapes take the flat envelope, and all of
// them but the sine also move the vibrato on.
constexpr auto kEnvelopeKept = EnvelopeAfterPreset::Unchanged;
constexpr auto kFlatEnvelope = EnvelopeAfterPreset::Flat;
constexpr auto kVibratoKept = VibratoAfterPreset::Unchanged;
constexpr auto kNextVibrato = VibratoAfterPreset::NextCurve;

// The wave shapes' levels are the nearest integers (halves to even) of their
// series: sawtooth 100 / k, triangle ±100 / k² on the odd partials, square
// 100 / k on the odd partials.
// clang-format off
constexpr std::array kPresets = {
    //        button,      caption,        levels of partials 1..12 (element 0 unused),
    //        help topic, envelope and vibrato curves afterwards
    PresetRow{"BtKlaver",  "Klaver",       {0, 100,  45,  28, 10,  5,  4,  2,  1,  1,  0,  0,  0},
              kTopicPiano, kEnvelopeKept, kVibratoKept},
    PresetRow{"BtFlute",   "Fløjte",       {0, 100, 100,  11, 18, 14,  3,  0,  0,  0,  0,  0,  0},
              kTopicFlute, kEnvelopeKept, kVibratoKept},
    PresetRow{"BtCla",     "Klarinet",     {0, 100,   0,  45, 12, 56, 30, 48, 30, 12,  0,  0,  0},
              kTopicClarinet, kEnvelopeKept, kVibratoKept},
    PresetRow{"BtTrompet", "Trompet",      {0,  90,  90,  78, 72, 48, 24, 12, 12,  6,  0,  0,  0},
              kTopicTrumpet, kEnvelopeKept, kVibratoKept},
    PresetRow{"BtViolin",  "Violin",       {0,  61, 100,  72, 26, 39, 12, 12, 18,  6,  0,  0,  0},
              kTopicViolin, kEnvelopeKept, kVibratoKept},
    PresetRow{"BtDefault", "Default",      {0, 100,  60,  40, 20, 14,  7,  3,  1,  1,  0,  0,  0},
              kTopicDefaultPreset, kEnvelopeKept, kVibratoKept},
    PresetRow{"BtSinus",   "Sinus-tone",   {0, 100,   0,   0,  0,  0,  0,  0,  0,  0,  0,  0,  0},
              kTopicSineTone, kFlatEnvelope, kVibratoKept},
    PresetRow{"BtSavtak",  "Savtak-form",  {0, 100,  50,  33, 25, 20, 17, 14, 12, 11, 10,  9,  8},
              kTopicSawtooth, kFlatEnvelope, kNextVibrato},
    PresetRow{"BtTrekant", "Trekant-form", {0, 100,   0, -11,  0,  4,  0, -2,  0,  1,  0, -1,  0},
              kTopicTriangle, kFlatEnvelope, kNextVibrato},
    PresetRow{"BtFirkant", "Firkant-form", {0, 100,   0,  33,  0, 20,  0, 14,  0, 11,  0,  9,  0},
              kTopicSquare, kFlatEnvelope, kNextVibrato},
};
// clang-format on

// Lower case for ASCII letters and for the Latin-1 capitals encoded in
// UTF-8 as 0xC3 0x80..0x9E (Æ, Ø, Å among them), except the sign ×.
std::string FoldCase(std::string_view text) {
  std::string folded(text);
  for (std::size_t i = 0; i < folded.size(); ++i) {
    // Plain char may be signed; 0xC3 would then be negative and fail the comparisons below.
    const auto c = static_cast<unsigned char>(folded[i]);
    if (c >= 'A' && c <= 'Z') {
      folded[i] = static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xC3 && i + 1 < folded.size()) {
      const auto next = static_cast<unsigned char>(folded[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) {
        // Capital and small letter share the lead byte and lie 0x20 apart in the second: Ø, 0xC3
        // 0x98, becomes ø, 0xC3 0xB8.
        folded[i + 1] = static_cast<char>(next + 0x20);
      }
      // Steps over the second byte, changed or not, so that it is not taken for a character of its
      // own.
      ++i;
    }
  }
  return folded;
}

}  // namespace

std::span<const PresetRow> PresetTable() {
  return kPresets;
}

const PresetRow* FindPresetByButton(std::string_view button) {
  const auto found = std::find_if(kPresets.begin(), kPresets.end(),
                                  [button](const PresetRow& row) { return row.button == button; });
  return found == kPresets.end() ? nullptr : &*found;
}

const PresetRow* FindPresetByCaption(std::string_view text) {
  // Folded once before the scan; an empty text finds nothing, since every row has a caption.
  const std::string wanted = FoldCase(text);
  const auto found =
      std::find_if(kPresets.begin(), kPresets.end(),
                   [&wanted](const PresetRow& row) { return FoldCase(row.caption) == wanted; });
  return found == kPresets.end() ? nullptr : &*found;
}

bool SameCaption(std::string_view one, std::string_view other) {
  return FoldCase(one) == FoldCase(other);
}

std::string_view PresetCaptionList() {
  // Joined at the first call and then kept, because the view handed out points into this string.
  static const std::string list = [] {
    std::string joined;
    for (const PresetRow& row : kPresets) {
      if (!joined.empty()) {
        joined += ", ";
      }
      joined += row.caption;
    }
    return joined;
  }();
  return list;
}

// Goes straight to the numbers that the panel reaches by preparing them one step early, so a
// change to either rule belongs in both places. With the vibrato curve at 4, the sawtooth leaves
// envelope 1 and vibrato 5; a second call would make the vibrato 6.
void ApplyPresetOutcome(const PresetRow& preset, ToneSettings& settings) {
  settings.PartialLevel[kSineRow] = preset.levels;
  if (preset.envelope == EnvelopeAfterPreset::Flat) {
    settings.VolCurveNo = 1;
  }
  if (preset.vibrato == VibratoAfterPreset::NextCurve) {
    settings.VibCurveNo = NextCurve(settings.VibCurveNo);
  }
}

}  // namespace klangvirke
