// The vibrato: depth and rate sliders, and the damping curve over the tone.
#include <initializer_list>

#include "curves/curve_number_caption.h"
#include "curves/plot_curve.h"
#include "engine/curves.h"
#include "engine/number_text.h"
#include "window/form1.h"

namespace klangvirke {

// The slider counts tenths of a hertz, so position 12 stands for 1.2 Hz. The curves are not drawn
// here: the closing request sets the redraw timer's step back to 0, and the timer draws them
// later.
void TForm1::SBVibratoDybdeChange() {
  Settings.VibDepth = SBVibratoDybde.Position();
  LabelVibratodybde.SetCaption(TenthsText(Settings.VibDepth, Services.decimalSeparator) + " Hz");
  BtOpdaterIndhyldningClick();
}

void TForm1::SBVibratoFrekvensChange() {
  Settings.VibRate = SBVibratoFrekvens.Position();
  LabelVibratofrekvens.SetCaption(std::to_string(Settings.VibRate) + " Hz");
  BtOpdaterIndhyldningClick();
}

void TForm1::BtnIndhyldVibratoClick() {
  PlotCurve(Form1, Plots.VibratoFrame, Panel2,
            [this](double x) { return VibDampValue(Settings, Settings.VibCurveNo, x); });
}

void TForm1::BtnSkiftVibratoFunkClick() {
  const bool vibrato = HasVibrato(Settings);
  // The redraw timer lowers the curve number by one and clears VibZeroWarning before it calls, so
  // this branch has to step the number back up even without vibrato, and without a message.
  if (vibrato || !Plots.VibZeroWarning) {
    Settings.VibCurveNo = NextCurve(Settings.VibCurveNo);
    // Without vibrato the label is left alone; the redraw timer shows number 0 there.
    if (vibrato) {
      LbVibratoKurveNr.SetCaption(CurveNumberCaption(Services.texts, Settings.VibCurveNo));
    }
    BtnIndhyldVibratoClick();
    return;
  }
  Services.messages.Show(Services.texts.Translate(
      "Window", KLANGVIRKE_TEXT("Window",
                                "Du skal vælge en Vibratodybde og en Vibratofrekvens større end 0 "
                                "inden du kan forme udviklingen af din vibrato.")));
}

// Stepping the curve from one below redraws it under its own number.
void TForm1::RedrawDampingCurve() {
  Plots.VibZeroWarning = false;
  --Settings.VibCurveNo;
  BtnSkiftVibratoFunkClick();
}

void TForm1::AfterCurveRedrawTick() {
  Plots.VibZeroWarning = true;
  LbVibratoKurveNr.SetCaption(
      CurveNumberCaption(Services.texts, HasVibrato(Settings) ? Settings.VibCurveNo : 0));
}

// In the extended model the envelope and vibrato groups lie under the
// sine/cosine group; they are hidden while the lock holds.
void TForm1::AddCurveChoicesToLock() {
  EnvelopeEditor.AddChoicesToLock(Choices);
  for (platform::Control* control : std::initializer_list<platform::Control*>{
           &BtnSkiftVibratoFunk, &SBVibratoDybde, &SBVibratoFrekvens, &LabelVibratodybde,
           &LabelVibratofrekvens}) {
    Choices.Add(*control);
  }
  Choices.AddHiddenInExtendedModel(GbVibrato);
  Choices.AddHiddenInExtendedModel(BtnSkiftVibratoFunk);
}

}  // namespace klangvirke
