// The instrument and wave-shape presets: every button sets the twelve
// partials of the view shown, prepares the curve numbers, keeps only its own
// help topic open and lets the example sequence redraw the curves and play.
#include <initializer_list>

#include "engine/curves.h"
#include "partials/simple_slider.h"
#include "presets/preset_table.h"
#include "window/example_sequence.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

// The extended view takes the levels on its sine sliders (a slider's
// position is minus its level) and clears the cosine parts; the simple view
// takes them on its sliders (position 100 minus the level) and leaves any
// cosine parts in the sound.
void ApplyLevels(TForm1& form, const OneBased<int, kPartialCount>& levels) {
  const bool extended = form.GbSinCos.Visible();
  for (int k = 1; k <= kPartialCount; ++k) {
    if (extended) {
      form.SinCosSlider[kSineRow].With(k,
                                       [&](platform::ScrollBar& s) { s.SetPosition(-levels[k]); });
      form.SinCosSlider[kCosineRow].With(k, [](platform::ScrollBar& s) { s.SetPosition(0); });
    } else {
      form.PartialSlider.With(
          k, [&](platform::ScrollBar& s) { s.SetPosition(SimpleSliderPosition(levels[k])); });
    }
  }
}

// A sequence started earlier that has not yet done its envelope step (tick
// 3) or its vibrato step (tick 4) left that curve number one below the number
// it stands for. Those steps are done here at once, so that a second press
// within a few ticks steps from the real number instead of leaving 0 behind.
void FinishPendingCurveSteps(TForm1& form) {
  if (!form.EksempelTimer.Enabled()) {
    return;
  }
  ToneSettings& s = form.Settings;
  if (form.Example.Step < kExampleEnvelopeTick) {
    s.VolCurveNo = NextCurve(s.VolCurveNo);
  }
  if (form.Example.Step < kExampleVibratoTick) {
    s.VibCurveNo = NextCurve(s.VibCurveNo);
  }
}

// Puts each curve number where the sequence's step will take it to the
// number the preset leaves: one below the number to keep it, 10 for the flat
// envelope; a vibrato number left alone moves on to the next curve.
void PrepareCurveSteps(ToneSettings& s, const PresetRow& preset) {
  if (preset.envelope == EnvelopeAfterPreset::Flat) {
    s.VolCurveNo = kLastCurve;
  } else {
    --s.VolCurveNo;
  }
  if (preset.vibrato == VibratoAfterPreset::Unchanged) {
    --s.VibCurveNo;
  }
}

}  // namespace

void TForm1::PresetClick(platform::PushButton& button) {
  const PresetRow* preset = FindPresetByButton(button.Name());
  if (preset == nullptr) {
    return;
  }
  Model.SimpleLocked = false;
  ApplyLevels(*this, preset->levels);
  FinishPendingCurveSteps(*this);
  PrepareCurveSteps(Settings, *preset);
  Help.Topic = preset->helpTopic;
  BtLukBeskedClick();
  ExampleSequence.Start(kExampleSimpleViewTick);  // leaves out the switch back to the simple view
}

void TForm1::BtLukBeskedClick() {
  Help.TopicOpen.fill(false);
  if (Help.Topic >= 0 && Help.Topic < static_cast<int>(Help.TopicOpen.size())) {
    Help.TopicOpen[Help.Topic] = true;
  }
}

// BtDefault never shows, yet its enabled state follows the lock.
void TForm1::AddPresetChoicesToLock() {
  for (platform::Control* preset : std::initializer_list<platform::Control*>{
           &BtSinus, &BtTrompet, &BtCla, &BtFlute, &BtKlaver, &BtSavtak, &BtTrekant, &BtFirkant,
           &BtDefault, &BtViolin}) {
    Choices.Add(*preset);
  }
}

}  // namespace klangvirke
