/*
 * Writes the form's settings and state as a single flat object, reading the form without changing
 * it. WriteSettings opens the object, lets WriteToneSettings and WriteProgramState add their keys
 * to it in turn, and closes it. Both helpers therefore need an object already open in the writer
 * they share. The order of the calls is the order of the keys in the output.
 */
#include "tools/script/settings_dump.h"

#include <array>
#include <type_traits>

namespace klangvirke::script {
namespace {

// The used elements of a 1-based array, from element 1.
template <typename T, std::size_t N>
void WriteOneBased(JsonWriter& json, const std::array<T, N>& values) {
  // Element 0 is left out, so an array of N gives N - 1 values and JSON index 0 holds element 1: a
  // std::array of 5 yields elements 1 to 4.
  json.BeginArray();
  for (std::size_t i = 1; i < N; ++i) {
    if constexpr (std::is_floating_point_v<T>) {
      // A value that is not finite comes out as null, so the later values keep their places.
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
  // The rows carry no names in the output; only their order tells sine from cosine.
  WriteOneBased(json, rows[kSineRow]);
  WriteOneBased(json, rows[kCosineRow]);
  json.EndArray();
}

void WriteToneSettings(JsonWriter& json, const ToneSettings& s) {
  json.Key("SampleRate").Int(s.SampleRate);
  json.Key("ToneCount").Int(s.ToneCount);
  // The key stays pending until WriteOneBased opens its array, so nothing may be written between
  // the two calls.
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
  json.Key("HelpTopic").Int(form.Help.Topic);
  json.Key("LastHelpTopic").Int(form.Help.LastTopic);
  json.Key("HelpTopicOpen").BeginArray();
  // Unlike the arrays of WriteOneBased, this one is written from its very first element, so here
  // JSON and program indexes agree.
  for (const bool open : form.Help.TopicOpen) {
    json.Bool(open);
  }
  json.EndArray();
  json.Key("EntryKind").Int(form.Entry.Kind);
  json.Key("EntryIndex").Int(form.Entry.Index);
  json.Key("EntryRow").Int(form.Entry.Row);
  // Asked of the object by a call, where the neighbouring values are read straight from members.
  json.Key("ChoicesEnabled").Bool(form.Choices.Enabled());
  json.Key("PlayStep").Int(form.Play.Step);
  json.Key("MaxOverlap").Int(form.Play.MaxOverlap);
  json.Key("SimpleModelLocked").Bool(form.Model.SimpleLocked);
  json.Key("SliderRow").Int(form.Model.SliderRow);
  json.Key("SliderCol").Int(form.Model.SliderCol);
  json.Key("VibZeroWarning").Bool(form.VibratoEditor.State.VibZeroWarning);
  json.Key("HopAllowed").Bool(form.Tutorial.HopAllowed);
  json.Key("ShowMainScreen").Bool(form.Tutorial.ShowMainScreen);
  json.Key("HopStep").Int(form.Tutorial.HopStep);
  json.Key("SavedVibDepth").Int(form.Tutorial.SavedVibDepth);
  json.Key("SavedVibRate").Int(form.Tutorial.SavedVibRate);
  json.Key("ChoiceCode").Int(form.Tutorial.ChoiceCode);
  json.Key("PrevCurve").Int(form.Tutorial.PrevCurve);
  json.Key("CurCurve").Int(form.Tutorial.CurCurve);
  json.Key("CurveGlideStep").Int(form.Tutorial.CurveGlideStep);
  json.Key("FormulaStep").Int(form.Tutorial.FormulaStep);
  json.Key("SwitchToExtendedText").String(form.Model.ToExtendedText);
  json.Key("SwitchToSimpleText").String(form.Model.ToSimpleText);
}

}  // namespace

void WriteSettings(JsonWriter& json, const TForm1& form) {
  json.BeginObject();
  WriteToneSettings(json, form.Settings);
  WriteProgramState(json, form);
  json.EndObject();
}

}  // namespace klangvirke::script
