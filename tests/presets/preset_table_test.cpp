// The preset table on its own: the wave shapes follow their series, the
// captions are found whatever their case, and the outcome of a preset on a
// set of tone settings.
#include "presets/preset_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace klangvirke {
namespace {

// Nearest integer, a half to the even neighbour (the default rounding mode).
int Nearest(double value) {
  return static_cast<int>(std::nearbyint(value));
}

// An unknown button fails the test but still yields an empty row, so callers can use the reference
// without a null check. EXPECT is used because ASSERT returns without a value and would not
// compile here.
const PresetRow& Row(std::string_view button) {
  const PresetRow* row = FindPresetByButton(button);
  EXPECT_NE(row, nullptr) << button;
  static const PresetRow none{};
  return row != nullptr ? *row : none;
}

TEST(PresetTable, HasOneRowPerButtonWithDistinctCaptionsAndTopics) {
  std::set<std::string_view> buttons;
  std::set<std::string_view> captions;
  std::set<int> topics;
  for (const PresetRow& row : PresetTable()) {
    buttons.insert(row.button);
    captions.insert(row.caption);
    topics.insert(row.helpTopic);
  }
  EXPECT_EQ(buttons, (std::set<std::string_view>{"BtKlaver", "BtFlute", "BtCla", "BtTrompet",
                                                 "BtViolin", "BtDefault", "BtSinus", "BtSavtak",
                                                 "BtTrekant", "BtFirkant"}));
  // A set drops duplicates, so equal sizes mean that no two rows share a caption.
  EXPECT_EQ(captions.size(), PresetTable().size());
  EXPECT_EQ(topics, (std::set<int>{50, 51, 52, 53, 54, 55, 56, 57, 58, 59}));
  EXPECT_EQ(FindPresetByButton("BtLukBesked"), nullptr);
}

TEST(PresetTable, WaveShapesAreTheRoundedSeries) {
  const PresetRow& sawtooth = Row("BtSavtak");
  const PresetRow& triangle = Row("BtTrekant");
  const PresetRow& square = Row("BtFirkant");
  for (int k = 1; k <= kPartialCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(sawtooth.levels[k], Nearest(100.0 / k));
    const bool odd = k % 2 == 1;
    const int p = (k + 1) / 2;
    // The odd partials 1, 3, 5 give p = 1, 2, 3, and the minus sign below turns (-1)^p round so
    // that partial 1 is positive. For k = 3, p is 2 and 100 / 9 rounds to 11, giving -11; for k =
    // 5, p is 3 and 100 / 25 gives +4.
    const double sign = p % 2 == 0 ? 1.0 : -1.0;  // (-1)^p
    EXPECT_EQ(triangle.levels[k], odd ? -Nearest(sign * 100.0 / (k * k)) : 0);
    EXPECT_EQ(square.levels[k], odd ? Nearest(100.0 / k) : 0);
  }
  EXPECT_EQ(sawtooth.levels[8], 12);  // 12.5 goes to the even 12
}

TEST(PresetTable, CurvesAfterwardsFollowTheKindOfPreset) {
  for (const PresetRow& row : PresetTable()) {
    SCOPED_TRACE(std::string(row.caption));
    const bool waveShape =
        row.button == "BtSavtak" || row.button == "BtTrekant" || row.button == "BtFirkant";
    // The sine tone flattens the envelope like the wave shapes do, but unlike them it leaves the
    // vibrato curve where it was.
    const bool flat = waveShape || row.button == "BtSinus";
    EXPECT_EQ(row.envelope == EnvelopeAfterPreset::Flat, flat);
    EXPECT_EQ(row.vibrato == VibratoAfterPreset::NextCurve, waveShape);
  }
}

TEST(FindPresetByCaption, IgnoresTheCaseOfAsciiAndDanishLetters) {
  const std::pair<const char*, const char*> found[] = {
      {"Klaver", "BtKlaver"},        {"klaver", "BtKlaver"},        {"KLAVER", "BtKlaver"},
      {"Fløjte", "BtFlute"},         {"FLØJTE", "BtFlute"},         {"fløjte", "BtFlute"},
      {"Trekant-form", "BtTrekant"}, {"trekant-FORM", "BtTrekant"}, {"sinus-tone", "BtSinus"},
      {"Default", "BtDefault"},      {"firkant-form", "BtFirkant"}, {"SAVTAK-FORM", "BtSavtak"},
      {"klarinet", "BtCla"},         {"trompet", "BtTrompet"},      {"VIOLIN", "BtViolin"},
  };
  for (const auto& [text, button] : found) {
    const PresetRow* row = FindPresetByCaption(text);
    ASSERT_NE(row, nullptr) << text;
    EXPECT_EQ(row->button, button) << text;
  }
  // Near misses: the lookup neither trims blanks nor accepts a part of a caption or a button name.
  // The last three are an ø cut after its first UTF-8 byte, an ø in Latin-1, and a division sign,
  // which shares its first UTF-8 byte with ø.
  for (const char* text : {"", "Klave", "Klaver ", " Klaver", "Flojte", "Trekant", "Trekantform",
                           "BtKlaver", "Fl\xc3", "Fl\xf8jte", "FL\xc3\xb7JTE"}) {
    EXPECT_EQ(FindPresetByCaption(text), nullptr) << text;
  }
}

TEST(PresetCaptionList, NamesEveryPresetInTableOrder) {
  EXPECT_EQ(PresetCaptionList(),
            "Klaver, Fløjte, Klarinet, Trompet, Violin, Default, Sinus-tone, Savtak-form, "
            "Trekant-form, Firkant-form");
}

// Curve numbers set before a preset is applied, and those expected after it.
struct OutcomeCase {
  const char* button;
  int volBefore, vibBefore;
  int volAfter, vibAfter;
};

TEST(ApplyPresetOutcome, SetsTheSineRowAndTheCurvesTheSequenceLeaves) {
  // A flat envelope gives volume curve 1 whatever it was before. The wave shapes move the vibrato
  // curve on by one, and 10 wraps round to 1, as the BtSavtak case shows. The other presets leave
  // both numbers alone.
  const OutcomeCase cases[] = {
      {"BtKlaver", 4, 6, 4, 6},  {"BtDefault", 10, 10, 10, 10}, {"BtSinus", 7, 3, 1, 3},
      {"BtSavtak", 5, 10, 1, 1}, {"BtTrekant", 1, 1, 1, 2},     {"BtFirkant", 9, 9, 1, 10},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.button);
    ToneSettings settings = StartToneSettings();
    // A cosine part set beforehand shows that the outcome replaces the sine row and nothing in
    // this cosine entry.
    settings.PartialLevel[kCosineRow][3] = 40;
    settings.VolCurveNo = c.volBefore;
    settings.VibCurveNo = c.vibBefore;
    const PresetRow& row = Row(c.button);
    ApplyPresetOutcome(row, settings);
    EXPECT_EQ(settings.PartialLevel[kSineRow], row.levels);
    EXPECT_EQ(settings.PartialLevel[kCosineRow][3], 40);
    EXPECT_EQ(settings.VolCurveNo, c.volAfter);
    EXPECT_EQ(settings.VibCurveNo, c.vibAfter);
  }
}

}  // namespace
}  // namespace klangvirke
