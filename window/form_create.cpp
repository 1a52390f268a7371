// Start-up, and Reset, which runs the same start-up again: every setting
// and every piece of window state back to its start value.
#include "window/form1.h"

namespace klangvirke {
namespace {

// The start values are the engine's; the controls are set to show them.
const ToneSettings& Start() {
  static const ToneSettings start = StartToneSettings();
  return start;
}

}  // namespace

void TForm1::FormCreate() {
  // The start says nothing of the topics it passes through; F1 reads the
  // one it ends with.
  Form1.SetAnnouncing(false);
  FormulaTutorial.Start();
  VibratoEditor.Start();
  HelpBar.OpenTopicsForStart();
  ValueEntry.Start();
  StartSoundControls();
  Tones.SetStartValues();
  Sound.StartSampleRate();
  GbPar.SetVisible(true);
  ExtendedModel.Start();
  PartialSliders.SetStartLevels();
  SBVibratoDybde.SetPosition(Start().VibDepth);
  SBVibratoFrekvens.SetPosition(Start().VibRate);
  GbIndhyldning.SetVisible(true);
  BtnSkiftBaereFunk.SetVisible(true);
  GbVibrato.SetVisible(true);
  BtnSkiftVibratoFunk.SetVisible(true);
  EnvelopeEditor.Start();
  Settings.VolCurveNo = Start().VolCurveNo;
  Settings.VibCurveNo = Start().VibCurveNo;
  BtnGivNavnClick();
  BtnGivPladsClick();
  HelpBar.ShowWelcomeTopic();
  Form1.SetAnnouncing(true);
  FormulaTutorial.ComputeFormulaPlaces();
  BtOpdaterIndhyldningClick();
}

void TForm1::StartSoundControls() {
  Sound.Start();
  Settings.ToneCount = Start().ToneCount;
}

void TForm1::BtResetClick() {
  StopPendingSequences();
  FormCreate();
}

// A fresh start runs none of the timed sequences. A preset's or example's
// sequence, a LYD sequence that has not played yet and the tutorial's glide
// and formula sequence (which ends in an example tone) would otherwise go on
// changing the curves and playing sounds after the start values are back.
void TForm1::StopPendingSequences() {
  VibratoExamples.StopSequence();
  Form1.SetBusy(false);
  Sound.StopSequenceNotYetPlayed();
  FormulaTutorial.StopGlides();
}

void TForm1::AddStartChoicesToLock() {
  Choices.Add(BtReset);
}

}  // namespace klangvirke
