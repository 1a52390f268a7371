// Start-up, and Reset, which runs the same start-up again: every setting
// and every piece of window state back to its start value.
#include "help/help_topic_numbers.h"
#include "partials/entry_kind.h"
#include "partials/number_text.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

constexpr int kStartFrequencies[] = {4400, 3300, 2750, 4400};  // tenths of a hertz
constexpr int kStartSliderPositions[] = {0, 50, 70, 75, 80, 90, 100, 100, 100, 100, 100, 100};

}  // namespace

void TForm1::FormCreate() {
  Tutorial.HopAllowed = true;
  Tutorial.ShowMainScreen = false;
  Model.ToExtendedText = "SKIFT TIL UDVIDET MODEL - med grafen for svingning";
  Model.ToSimpleText = "SKIFT TIL SIMPEL MODEL - med indhyldning og vibrato";
  Button2.SetCaption(Model.ToExtendedText);
  Plots.VibZeroWarning = true;
  Help.TopicOpen.fill(true);
  Help.TopicOpen[kTopicEnvelopeCurve] = false;
  Entry.Kind = kSimpleLevel;
  StartSoundControls();
  StartTones();
  Settings.SampleRate = 22050;
  LbSamplerate.SetCaption("22050");
  GbPar.SetVisible(true);
  GbSinCos.SetVisible(false);
  // The waveform graph belongs to the extended view; a Reset from there
  // removes it as the switch back to the simple view does.
  Form1.EraseUnder(PFjernGraf);
  Model.SimpleLocked = false;
  for (int n = 1; n <= 12; ++n) {
    SimpleSlider(n).SetPosition(kStartSliderPositions[n - 1]);
  }
  SBVibratoDybde.SetPosition(0);
  SBVibratoFrekvens.SetPosition(0);
  GbIndhyldning.SetVisible(true);
  BtnSkiftBaereFunk.SetVisible(true);
  GbVibrato.SetVisible(true);
  BtnSkiftVibratoFunk.SetVisible(true);
  Plots.EnvelopeFrame = {44, 154, 205, 150};
  Plots.VibratoFrame = {259, 369, 205, 150};
  Plots.GraphFrame = {238, 586, 604, 488};
  Settings.VolCurveNo = 1;
  Settings.VibCurveNo = 1;
  BtnGivNavnClick();
  BtnGivPladsClick();
  Help.Topic = kTopicProgram;
  Help.LastTopic = -1;
  BtHelpClick();
  BtBeregneFormelplaceringClick();
  BtOpdaterIndhyldningClick();
}

void TForm1::StartSoundControls() {
  LbSek.SetCaption("2500");
  Settings.ToneLength = 2500;
  SBLength.SetPosition(2500);
  SBVol.SetPosition(100);
  Settings.Volume = 100;
  Play.Step = 0;
  Settings.ToneCount = 1;
}

void TForm1::StartTones() {
  for (int tone = 1; tone <= 4; ++tone) {
    ToneSlider(tone).SetPosition(kStartFrequencies[tone - 1]);
    Settings.ToneFreq[tone] = ToneSlider(tone).Position();
    TonePanel(tone).SetCaption(TenthsText(Settings.ToneFreq[tone], Services.decimalSeparator) +
                               " Hz");
  }
  for (int tone = 1; tone <= 4; ++tone) {
    Settings.ToneStart[tone] = 0;
  }
  for (int tone = 2; tone <= 4; ++tone) {
    StartPanel(tone).SetCaption("0");
  }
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
  EksempelTimer.SetEnabled(false);
  Example.Step = 0;
  if (LydTimer.Enabled() && Play.Step < PlaySequence::kPlayTick) {
    LydTimer.SetEnabled(false);
    if (Play.Step >= PlaySequence::kLockTick) {  // the choices were taken; give them back
      Choices.Enabled = true;
      BtnDeElAktiverValgClick();
    }
  }
  KurveGlid.SetEnabled(false);
  TimerFormelglid.SetEnabled(false);
  Tutorial.FormulaStep = 0;
}

}  // namespace klangvirke
