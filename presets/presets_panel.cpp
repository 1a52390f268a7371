#include "presets/presets_panel.h"

#include "engine/curves.h"
#include "links/example_ticks.h"
#include "presets/preset_table.h"

namespace klangvirke {
namespace {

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

PresetsPanel::PresetsPanel(platform::Control& window, ToneSettings& settings, Links links)
    : BtSinus{"BtSinus", &window},
      BtTrompet{"BtTrompet", &window},
      BtCla{"BtCla", &window},
      BtFlute{"BtFlute", &window},
      BtKlaver{"BtKlaver", &window},
      BtViolin{"BtViolin", &window},
      BtDefault{"BtDefault", &window},
      BtSavtak{"BtSavtak", &window},
      BtTrekant{"BtTrekant", &window},
      BtFirkant{"BtFirkant", &window},
      PInstrumentInf{"PInstrumentInf", &window},
      LInstrumentInf1{"LInstrumentInf1", &PInstrumentInf},
      LInstrumentInf2{"LInstrumentInf2", &PInstrumentInf},
      settings_(settings),
      links_(links) {}

std::array<platform::PushButton*, 10> PresetsPanel::Buttons() {
  return {&BtSinus,  &BtTrompet, &BtCla,    &BtFlute,   &BtKlaver,
          &BtViolin, &BtDefault, &BtSavtak, &BtTrekant, &BtFirkant};
}

void PresetsPanel::PresetClick(platform::PushButton& button) {
  const PresetRow* preset = FindPresetByButton(button.Name());
  if (preset == nullptr) {
    return;
  }
  links_.partials.UnlockSimpleModel();
  ApplyLevels(preset->levels);
  FinishPendingCurveSteps();
  PrepareCurveSteps(settings_, *preset);
  links_.help.SetTopic(preset->helpTopic);
  links_.help.KeepOnlyTopicOpen();
  // leaves out the switch back to the simple view
  links_.examples.StartExampleSequence(kExampleSimpleViewTick);
}

// The extended view takes the levels on its sine sliders and clears the
// cosine parts; the simple view takes them on its sliders and leaves any
// cosine parts in the sound.
void PresetsPanel::ApplyLevels(const OneBased<int, kPartialCount>& levels) {
  PartialViews& views = links_.partials;
  const bool extended = views.ExtendedModelShown();
  for (int k = 1; k <= kPartialCount; ++k) {
    if (extended) {
      views.SetSinCosSliderLevel(kSineRow, k, levels[k]);
      views.SetSinCosSliderLevel(kCosineRow, k, 0);
    } else {
      views.SetSimpleSliderLevel(k, levels[k]);
    }
  }
}

// A sequence started earlier that has not yet done its envelope step (tick
// 3) or its vibrato step (tick 4) left that curve number one below the number
// it stands for. Those steps are done here at once, so that a second press
// within a few ticks steps from the real number instead of leaving 0 behind.
void PresetsPanel::FinishPendingCurveSteps() {
  ExampleRequests& examples = links_.examples;
  if (!examples.ExampleSequenceRunning()) {
    return;
  }
  if (examples.ExampleSequenceStep() < kExampleEnvelopeTick) {
    settings_.VolCurveNo = NextCurve(settings_.VolCurveNo);
  }
  if (examples.ExampleSequenceStep() < kExampleVibratoTick) {
    settings_.VibCurveNo = NextCurve(settings_.VibCurveNo);
  }
}

// BtDefault never shows, yet its enabled state follows the lock.
void PresetsPanel::AddChoicesToLock(ChoiceLock& choices) {
  for (platform::Control* preset : {&BtSinus, &BtTrompet, &BtCla, &BtFlute, &BtKlaver, &BtSavtak,
                                    &BtTrekant, &BtFirkant, &BtDefault, &BtViolin}) {
    choices.Add(*preset);
  }
}

}  // namespace klangvirke
