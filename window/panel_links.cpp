// The panels' requests of one another, each handed to the subsystem that
// does it. Only the window knows which panel that is.
#include "links/entry_kind.h"
#include "window/form1.h"

namespace klangvirke {

HelpTopic TForm1::Topic() const {
  return HelpBar.State.Topic;
}

void TForm1::SetTopic(HelpTopic topic) {
  // Only stores the topic; ShowTopic is a separate request that a caller must make as well to have
  // it shown.
  HelpBar.State.Topic = topic;
}

void TForm1::ShowTopic() {
  HelpBar.ShowTopic();
}

void TForm1::SetTopicOpen(HelpTopic topic, bool open) {
  HelpBar.SetTopicOpen(topic, open);
}

void TForm1::KeepOnlyTopicOpen() {
  HelpBar.KeepOnlyTopicOpen();
}

void TForm1::CloseAllTopics() {
  HelpBar.CloseAllTopics();
}

void TForm1::OpenAllTopics() {
  HelpBar.OpenAllTopics();
}

void TForm1::PressLyd() {
  // Starts the whole play sequence, whereas PlaySound passes its caller's arguments on to be
  // played directly.
  Sound.StartPlaySequence();
}

void TForm1::PlaySound(const PlayToneArgs& args) {
  Sound.PlaySound(args);
}

void TForm1::SetToneLength(int ms) {
  Sound.SetToneLength(ms);
}

void TForm1::SetToneFrequency(int tone, int tenthsOfHertz) {
  // The frequency is in tenths of a hertz, so 4400 stands for 440.0 Hz.
  Tones.SetFrequency(tone, tenthsOfHertz);
}

void TForm1::FocusLyd() {
  Form1.SetFocus(&Button1);  // only when the button can take it
}

void TForm1::OpenValueEntry(EntryKind kind) {
  ValueEntry.Open(kind);
}

void TForm1::OpenValueEntry(EntryKind kind, int number) {
  ValueEntry.Open(kind, number);
}

void TForm1::OpenSinCosLevelEntry(int row, int partial) {
  ValueEntry.OpenSinCosLevel(row, partial);
}

void TForm1::SetShownModel(EntryKind model) {
  ValueEntry.SetShownModel(model);
}

// Finds the slider that belongs to an entered value, or nullptr when there is none, so callers
// must test the result. A tone's start time falls to the default case: it has a value panel but no
// slider.
platform::ScrollBar* TForm1::EntrySlider(const EnteredValue& value) {
  switch (value.kind) {
    case kSimpleLevel:
      return PartialSlider[value.index];
    case kSinCosLevel:
      // Row picks the table and index the partial. The check keeps other rows from being used as a
      // subscript.
      return value.row == kSineRow || value.row == kCosineRow
                 ? SinCosSlider[static_cast<std::size_t>(value.row)][value.index]
                 : nullptr;
    case kToneFrequency:
      // ToneSlider returns a reference, so the tone number is checked before the call; 0 or
      // kMaxTones + 1 gives nullptr.
      return value.index >= 1 && value.index <= kMaxTones ? &ToneSlider(value.index) : nullptr;
    case kVibratoDepth:
      return &SBVibratoDybde;
    case kVibratoRate:
      return &SBVibratoFrekvens;
    case kToneLength:
      return &SBLength;
    default:
      return nullptr;
  }
}

// The counterpart of EntrySlider for the panel that shows the value. The cases must be kept in
// step when an entry kind is added, apart from kToneStart, which is found only here.
platform::Panel* TForm1::EntryValuePanel(const EnteredValue& value) {
  switch (value.kind) {
    case kSimpleLevel:
      return PartialPanel[value.index];
    case kSinCosLevel:
      // SinCosPanel also holds a table of amplitude panels; the row check lets only the sine and
      // cosine ones through.
      return value.row == kSineRow || value.row == kCosineRow
                 ? SinCosPanel[static_cast<std::size_t>(value.row)][value.index]
                 : nullptr;
    case kToneFrequency:
      return value.index >= 1 && value.index <= kMaxTones ? &TonePanel(value.index) : nullptr;
    case kVibratoDepth:
      return &LabelVibratodybde;
    case kVibratoRate:
      return &LabelVibratofrekvens;
    case kToneLength:
      return &LbSek;
    case kToneStart:
      // For a start time the tone number is in row, not in index as for a frequency. Tone 1 gives
      // nullptr, so the lowest row accepted is 2.
      return value.row >= 2 && value.row <= kMaxTones ? &StartPanel(value.row) : nullptr;
    default:
      return nullptr;
  }
}

void TForm1::VibratoDepthChanged() {
  VibratoEditor.DepthChanged();
}

void TForm1::VibratoRateChanged() {
  VibratoEditor.RateChanged();
}

void TForm1::SetToneStartInOrder(int tone, int ms) {
  Tones.SetToneStart(tone, ms);
}

void TForm1::RedrawCurves() {
  EnvelopeEditor.RequestRedraw();
}

void TForm1::StepEnvelopeCurve() {
  EnvelopeEditor.StepCurve();
}

void TForm1::StepDampingCurveQuietly() {
  VibratoEditor.StepCurveQuietly();
}

void TForm1::SetVibrato(int depthTenths, int rateHertz) {
  // The two units differ: a depth of 15 means 1.5, while a rate of 15 means 15 Hz.
  VibratoEditor.SetVibrato(depthTenths, rateHertz);
}

void TForm1::StartExampleSequence(int fromTick) {
  VibratoExamples.StartSequence(fromTick);
}

bool TForm1::ExampleSequenceRunning() const {
  return VibratoExamples.SequenceRunning();
}

int TForm1::ExampleSequenceStep() const {
  // Gives the stored step without asking whether a sequence is running; ExampleSequenceRunning
  // answers that.
  return VibratoExamples.State.Step;
}

bool TForm1::ExtendedModelShown() const {
  return ExtendedModel.Shown();
}

void TForm1::SetSimpleSliderLevel(int partial, int level) {
  PartialSliders.SetSliderLevel(partial, level);
}

void TForm1::SetSinCosSliderLevel(int row, int partial, int level) {
  ExtendedModel.SetSinCosSliderLevel(row, partial, level);
}

void TForm1::ApplySimpleSlider(int partial) {
  // Runs the same change operation that the layout step runs for each column to bring the value
  // panel into line with its slider.
  PartialSliderChange(partial);
}

std::optional<int> TForm1::LevelOnSimpleSlider(int partial) const {
  return PartialSliders.LevelOnSlider(partial);
}

void TForm1::ShowOnSimplePanel(int partial, const std::string& text) {
  PartialSliders.ShowOnPanel(partial, text);
}

void TForm1::DisableSimpleView() {
  PartialSliders.DisableSliders();
}

bool TForm1::SimpleModelLocked() const {
  // The lock flag is kept by ExtendedModel, while the sliders that DisableSimpleView acts on
  // belong to PartialSliders.
  return ExtendedModel.State.SimpleLocked;
}

void TForm1::UnlockSimpleModel() {
  ExtendedModel.UnlockSimpleModel();
}

void TForm1::SwitchModel() {
  ExtendedModel.SwitchModel();
}

void TForm1::DrawWaveformGraph() {
  ExtendedModel.DrawWaveformGraph();
}

// The frequency group, the tone controls and the curve editors belong to the
// simple view; the waveform graph takes their place in the extended one.
void TForm1::ShowSimpleViewControls(bool shown) {
  platform::Control* always[] = {
      &GbFrekvens, &GbIndhyldning, &BtnSkiftBaereFunk, &GbVibrato, &BtnSkiftVibratoFunk, &RBEnToner,
      &RBToToner,  &RBTreToner,    &RBFireToner,       &SBToneEn,  &LblToneEn,
  };
  for (platform::Control* control : always) {
    control->SetVisible(shown);
  }
  // Tone 1 is in the list above; further tones follow the tone count. With a count of 3, tones 2
  // and 3 change and tone 4 is left alone. The second test keeps the tone number within the
  // controls that exist.
  for (int tone = 2; tone <= Settings.ToneCount && tone <= kMaxTones; ++tone) {
    ToneSlider(tone).SetVisible(shown);
    TonePanel(tone).SetVisible(shown);
  }
}

void TForm1::ShowWaveShapePresets(bool shown) {
  // The layout step hides these three at each start and reset, so they stay out of sight until
  // asked for.
  BtSavtak.SetVisible(shown);
  BtTrekant.SetVisible(shown);
  BtFirkant.SetVisible(shown);
}

bool TForm1::MainScreenShown() const {
  // One group stands for the whole screen: SetMainScreenShown shows and hides GbLyd with the other
  // main controls, so it must stay among them.
  return GbLyd.Visible();
}

bool TForm1::SimpleModelShown() const {
  // Answers from the value entry's kind, whereas ExtendedModelShown asks ExtendedModel. A change
  // of model has to reach both for the answers to agree; SetShownModel is the request that tells
  // the value entry.
  return ValueEntry.State.Kind == kSimpleLevel;
}

void TForm1::GiveUpValueEntry() {
  ValueEntry.Abandon();
}

}  // namespace klangvirke
