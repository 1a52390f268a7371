#include "tools/script/settings_dump.h"

#include <array>
#include <type_traits>

namespace klangvirke::script {
namespace {

// The used elements of a 1-based array, from element 1.
template <typename T, std::size_t N>
void WriteOneBased(JsonWriter& json, const std::array<T, N>& values) {
  json.BeginArray();
  for (std::size_t i = 1; i < N; ++i) {
    if constexpr (std::is_floating_point_v<T>) {
      json.Double(values[i]);
    } else {
      json.Int(values[i]);
    }
  }
  json.EndArray();
}

// Rows 1 (sine) and 2 (cosine) of a partial table.
template <typename Row>
void WritePartialRows(JsonWriter& json, const std::array<Row, 3>& rows) {
  json.BeginArray();
  WriteOneBased(json, rows[kSineRow]);
  WriteOneBased(json, rows[kCosineRow]);
  json.EndArray();
}

void WriteToneSettings(JsonWriter& json, const ToneSettings& s) {
  json.Key("SampleRate").Int(s.SampleRate);
  json.Key("ToneCount").Int(s.ToneCount);
  json.Key("ToneFreq");
  WriteOneBased(json, s.ToneFreq);
  json.Key("ToneStart");
  WriteOneBased(json, s.ToneStart);
  json.Key("ToneLength").Int(s.ToneLength);
  json.Key("Volume").Int(s.Volume);
  json.Key("PartialLevel");
  WritePartialRows(json, s.PartialLevel);
  json.Key("PartialCoef");
  WritePartialRows(json, s.PartialCoef);
  json.Key("CoefTotal").Double(s.CoefTotal);
  json.Key("VolCurveNo").Int(s.VolCurveNo);
  json.Key("VibCurveNo").Int(s.VibCurveNo);
  json.Key("VibDepth").Int(s.VibDepth);
  json.Key("VibRate").Int(s.VibRate);
}

void WriteProgramState(JsonWriter& json, const TForm1& form) {
  json.Key("HelpTopic").Int(form.HelpTopic);
  json.Key("LastHelpTopic").Int(form.LastHelpTopic);
  json.Key("HelpTopicOpen").BeginArray();
  for (const bool open : form.HelpTopicOpen) {
    json.Bool(open);
  }
  json.EndArray();
  json.Key("EntryKind").Int(form.EntryKind);
  json.Key("EntryIndex").Int(form.EntryIndex);
  json.Key("EntryRow").Int(form.EntryRow);
  json.Key("ChoicesEnabled").Bool(form.ChoicesEnabled);
  json.Key("PlayStep").Int(form.PlayStep);
  json.Key("MaxOverlap").Int(form.MaxOverlap);
  json.Key("SimpleModelLocked").Bool(form.SimpleModelLocked);
  json.Key("SliderRow").Int(form.SliderRow);
  json.Key("SliderCol").Int(form.SliderCol);
  json.Key("VibZeroWarning").Bool(form.VibZeroWarning);
  json.Key("HopAllowed").Bool(form.HopAllowed);
  json.Key("ShowMainScreen").Bool(form.ShowMainScreen);
  json.Key("HopStep").Int(form.HopStep);
  json.Key("SavedVibDepth").Int(form.SavedVibDepth);
  json.Key("SavedVibRate").Int(form.SavedVibRate);
  json.Key("ChoiceCode").Int(form.ChoiceCode);
  json.Key("PrevCurve").Int(form.PrevCurve);
  json.Key("CurCurve").Int(form.CurCurve);
  json.Key("CurveGlideStep").Int(form.CurveGlideStep);
  json.Key("FormulaStep").Int(form.FormulaStep);
  json.Key("SwitchToExtendedText").String(form.SwitchToExtendedText);
  json.Key("SwitchToSimpleText").String(form.SwitchToSimpleText);
}

}  // namespace

void WriteSettings(JsonWriter& json, const TForm1& form) {
  json.BeginObject();
  WriteToneSettings(json, form.Settings);
  WriteProgramState(json, form);
  json.EndObject();
}

}  // namespace klangvirke::script
