/*
 * Builds the main window and connects its events. The constructor orders the controls, composes
 * them, binds the events, fills the choice lock and names the controls, in that order. An event
 * then goes through a small lambda to one of the panels or to a method of the form, and some
 * lambdas follow the action with a spoken announcement. The lambdas hold the form's address, so
 * the form must stay where it was made.
 */
#include "window/form1.h"

#include "window/accessible_names.h"
#include "window/result_announcements.h"

namespace klangvirke {

// The panels exist before this body runs, as members are made first. Compose comes before
// WireEvents, so start values set on sliders cannot set off the handlers bound there.
TForm1::TForm1(FormServices services) : Services(std::move(services)) {
  PutControlsInDesignedOrder();
  Compose();
  WireEvents();
  AddChoicesToLock();
  NameForScreenReaders(*this);
}

void TForm1::WireEvents() {
  Button1.OnClick = [this] { Sound.StartPlaySequence(); };
  LydTimer.OnTimer = [this] { Sound.PlaySequenceTick(); };
  SBVol.OnChange = [this] { Sound.TakeVolume(); };
  SBLength.OnChange = [this] { Sound.TakeToneLength(); };
  LbSek.OnClick = [this] { Sound.EnterToneLength(); };
  // A result that shows only in a caption or a drawing is also said.
  BtnSamplerate.OnClick = [this] {
    // The step must come before the announcement, which would otherwise speak of the old sample
    // rate.
    Sound.StepSampleRate();
    SaySampleRate(*this);
  };

  // The position in this array decides the topic: BtHelp3 at index 2 opens topic 3.
  platform::BitmapButton* helpButtons[] = {&BtHelp1, &BtHelp2, &BtHelp3, &BtHelp4,
                                           &BtHelp5, &BtHelp6, &BtHelp7};
  // The topic is captured by value; a reference to the loop variable would be dangling by the time
  // of a click.
  for (int topic = 1; topic <= 7; ++topic) {
    helpButtons[topic - 1]->OnClick = [this, topic] { BtHelpButtonClick(topic); };
  }

  for (int n = 1; n <= 12; ++n) {
    PartialSliders.Slider(n).OnChange = [this, n] { PartialSliders.TakeSliderLevel(n); };
    PartialSliders.LevelPanel(n).OnClick = [this, n] { PartialSliders.OpenLevelEntry(n); };
  }

  Tones.RBEnToner.OnClick = [this] { Tones.ChooseOneTone(); };
  Tones.RBToToner.OnClick = [this] { Tones.ChooseToneCount(2); };
  Tones.RBTreToner.OnClick = [this] { Tones.ChooseToneCount(3); };
  Tones.RBFireToner.OnClick = [this] { Tones.ChooseToneCount(4); };
  for (int tone = 1; tone <= 4; ++tone) {
    Tones.Slider(tone).OnChange = [this, tone] { Tones.TakeFrequency(tone); };
    Tones.FrequencyPanel(tone).OnClick = [this, tone] { Tones.OpenFrequencyEntry(tone); };
  }
  // Starts at 2, because the first tone has no start panel.
  for (int tone = 2; tone <= 4; ++tone) {
    Tones.StartPanel(tone).OnClick = [this, tone] { Tones.OpenStartEntry(tone); };
  }
  // The button and Enter share one handler, so a typed value is treated alike either way.
  BtLukNySinCos.OnClick = [this] { ValueEntry.TakeTypedValue(); };
  EdNySinCos.OnEnter = [this] { ValueEntry.TakeTypedValue(); };
  EdNySinCos.OnEscape = [this] { ValueEntry.Cancel(); };
  // While the value entry shows, Tab stays inside it and Escape closes it
  // from each of its parts.
  Form1.SetKeyboardTrap(&PlAngivVaerdi, [this] { ValueEntry.Cancel(); });
  Form1.OnHelpKey = [this] { SayHelpTopic(); };
  LabelVibratodybde.OnClick = [this] { VibratoEditor.EnterDepth(); };
  LabelVibratofrekvens.OnClick = [this] { VibratoEditor.EnterRate(); };

  Button2.OnClick = [this] {
    ExtendedModel.SwitchModel();
    SayModel(*this);
  };
  // These lists count from 0 and the handlers from 1, so partial 1 is at index 0 and partial 12 at
  // index 11. Each partial gets a slider and a panel per row.
  const auto sineSliders = ExtendedModel.SineSliders();
  const auto cosineSliders = ExtendedModel.CosineSliders();
  const auto sinePanels = ExtendedModel.SinePanels();
  const auto cosinePanels = ExtendedModel.CosinePanels();
  for (int n = 1; n <= 12; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    sineSliders[i]->OnChange = [this, n] { ExtendedModel.SliderChanged(kSineRow, n); };
    cosineSliders[i]->OnChange = [this, n] { ExtendedModel.SliderChanged(kCosineRow, n); };
    sinePanels[i]->OnClick = [this, n] { ExtendedModel.EnterLevel(kSineRow, n); };
    cosinePanels[i]->OnClick = [this, n] { ExtendedModel.EnterLevel(kCosineRow, n); };
  }

  TimerOpdaterIndhyld.OnTimer = [this] { EnvelopeEditor.RedrawTick(); };
  BtnSkiftBaereFunk.OnClick = [this] {
    EnvelopeEditor.StepCurve();
    SayEnvelopeCurve(*this);
  };
  BtnSkiftBaereFunkMBesked.OnClick = [this] {
    EnvelopeEditor.ExplainAndStepCurve();
    SayEnvelopeCurve(*this);
  };
  BtnSkiftVibratoFunk.OnClick = [this] {
    // StepCurve reports nothing back, so comparing the number before and after tells whether the
    // curve was stepped.
    const int before = Settings.VibCurveNo;
    VibratoEditor.StepCurve();
    if (Settings.VibCurveNo != before) {  // not when a message said why not
      SayDampingCurve(*this);
    }
  };
  for (platform::GroupBox* group :
       {&GbLyd, &GbFrekvens, &GbSampleRate, &GbPar, &GbSinCos, &GbVibrato}) {
    group->OnClick = [this] { GroupBoxClick(); };
  }
  SBVibratoDybde.OnChange = [this] { VibratoEditor.DepthChanged(); };
  SBVibratoFrekvens.OnChange = [this] { VibratoEditor.RateChanged(); };

  // The button's address is captured, so one handler serves the whole list and both the levels and
  // the announcement know which preset was pressed.
  for (platform::PushButton* preset : Presets.Buttons()) {
    preset->OnClick = [this, preset] {
      Presets.PresetClick(*preset);
      SayPresetLevels(*this, *preset);
    };
  }
  BtEksempel1.OnClick = [this] {
    BtEksempel1Click();
    SayExampleSettings(*this, BtEksempel1);
  };
  BtEksempel2.OnClick = [this] {
    BtEksempel2Click();
    SayExampleSettings(*this, BtEksempel2);
  };
  EksempelTimer.OnTimer = [this] { EksempelTimerTimer(); };

  // Moving the mouse over either button only starts the hop; a click opens the tutorial, and this
  // first button also asks for the kind of tone.
  BtVisFormler.OnClick = [this] { FormulaTutorial.OpenAskingForToneKind(); };
  BtVisFormler.OnMouseMove = [this] { FormulaTutorial.StartHop(); };
  BtVisFormler2.OnClick = [this] { FormulaTutorial.Open(); };
  BtVisFormler2.OnMouseMove = [this] { FormulaTutorial.StartHop(); };
  BtTilbage.OnClick = [this] { FormulaTutorial.Close(); };
  // ApplyChoice receives the button itself and tells the eight choices apart by it.
  for (platform::RadioButton* choice :
       {&RbSNej, &RbSJa, &RbSINej, &RbSIJa, &RbSIVNej, &RbSIVJa, &RbSIVINej, &RbSIVIJa}) {
    choice->OnClick = [this, choice] { FormulaTutorial.ApplyChoice(*choice); };
  }
  BtBestemNummer.OnClick = [this] { FormulaTutorial.EvaluateChoices(); };
  for (int curve = 1; curve <= 12; ++curve) {
    FormulaTutorial.CurveButton(curve).OnClick = [this, curve] {
      FormulaTutorial.SelectCurve(curve);
    };
  }
  Timerhop.OnTimer = [this] { FormulaTutorial.HopTick(); };
  KurveGlid.OnTimer = [this] { FormulaTutorial.CurveGlideTick(); };
  TimerFormelglid.OnTimer = [this] { FormulaTutorial.FormulaGlideTick(); };

  BtReset.OnClick = [this] { BtResetClick(); };
}

}  // namespace klangvirke
