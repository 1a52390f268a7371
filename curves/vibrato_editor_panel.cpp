/*
 * Keeps the vibrato's depth, rate and curve number in the shared ToneSettings in step with what
 * the window shows. A slider change stores its value and then requests a redraw through links_
 * instead of plotting at once; the drawing is done by the DampingRedraw overrides. A redraw takes
 * the same path as a step of the curve, so State.VibZeroWarning tells them apart: the redraw
 * clears it, and the tick handler sets it again.
 */
#include "curves/vibrato_editor_panel.h"

#include "curves/curve_number_caption.h"
#include "curves/plot_curve.h"
#include "engine/curves.h"
#include "engine/number_text.h"

namespace klangvirke {

// Services and Links are copied but hold references, so what they refer to must outlive the panel.
VibratoEditorPanel::VibratoEditorPanel(platform::Window& window, ToneSettings& settings,
                                       Services services, Links links)
    : GbVibrato{"GbVibrato", &window},
      BtnSkiftVibratoFunk{"BtnSkiftVibratoFunk", &GbVibrato},
      BtHelp7{"BtHelp7", &GbVibrato},
      LbVibratodybde{"LbVibratodybde", &window},
      SBVibratoDybde{"SBVibratoDybde", &window, false},
      LabelVibratodybde{"LabelVibratodybde", &window},
      LbVibratofrekvens{"LbVibratofrekvens", &window},
      SBVibratoFrekvens{"SBVibratoFrekvens", &window, false},
      LabelVibratofrekvens{"LabelVibratofrekvens", &window},
      LbY2{"LbY2", &window},
      LbTid2{"LbTid2", &window},
      LbVibratoKurveNr{"LbVibratoKurveNr", &window},
      Panel2{"Panel2", &window},
      window_(window),
      settings_(settings),
      services_(services),
      links_(links) {}

void VibratoEditorPanel::Start() {
  // The flag defaults to false, so before Start a step without vibrato would pass without the
  // message.
  State.VibZeroWarning = true;
  State.VibratoFrame = {259, 369, 205, 150};
}

void VibratoEditorPanel::DepthChanged() {
  settings_.VibDepth = SBVibratoDybde.Position();
  LabelVibratodybde.SetCaption(TenthsText(settings_.VibDepth, services_.decimalSeparator) + " Hz");
  links_.curves.RedrawCurves();
}

void VibratoEditorPanel::RateChanged() {
  settings_.VibRate = SBVibratoFrekvens.Position();
  LabelVibratofrekvens.SetCaption(std::to_string(settings_.VibRate) + " Hz");
  links_.curves.RedrawCurves();
}

// Writes no setting itself: settings_ and the value panels follow from the sliders' change
// handlers.
void VibratoEditorPanel::SetVibrato(int depthTenths, int rateHertz) {
  SBVibratoDybde.SetPosition(depthTenths);
  SBVibratoFrekvens.SetPosition(rateHertz);
}

void VibratoEditorPanel::EnterDepth() {
  links_.entry.OpenValueEntry(kVibratoDepth);
}

void VibratoEditorPanel::EnterRate() {
  links_.entry.OpenValueEntry(kVibratoRate);
}

void VibratoEditorPanel::DrawCurve() {
  // Without vibrato VibDampValue gives 0 at each x, so the curve is a flat line at 0 whatever its
  // number.
  PlotCurve(window_, State.VibratoFrame, Panel2,
            [this](double x) { return VibDampValue(settings_, settings_.VibCurveNo, x); });
}

void VibratoEditorPanel::StepCurve() {
  const bool vibrato = HasVibrato(settings_);
  if (vibrato || !State.VibZeroWarning) {
    // The number advances even without vibrato, which RedrawDampingCurve relies on to make up for
    // its decrement.
    settings_.VibCurveNo = NextCurve(settings_.VibCurveNo);
    if (vibrato) {
      LbVibratoKurveNr.SetCaption(CurveNumberCaption(services_.texts, settings_.VibCurveNo));
    }
    DrawCurve();
    return;
  }
  services_.messages.Show(services_.texts.Translate(
      "Window", KLANGVIRKE_TEXT("Window",
                                "Du skal vælge en Vibratodybde og en Vibratofrekvens større end 0 "
                                "inden du kan forme udviklingen af din vibrato.")));
}

void VibratoEditorPanel::StepCurveQuietly() {
  State.VibZeroWarning = false;
  StepCurve();
}

// Stepping the curve from one below redraws it under its own number.
void VibratoEditorPanel::RedrawDampingCurve() {
  // Number 5 goes to 4 and back to 5; 1 goes to 0, which NextCurve turns into 1 again. The quiet
  // step is needed, as a refused one would leave the number one too low.
  --settings_.VibCurveNo;
  StepCurveQuietly();
}

void VibratoEditorPanel::AfterCurveRedrawTick() {
  State.VibZeroWarning = true;
  // With depth or rate 0 the caption is made for number 0, while settings_ keeps the chosen curve
  // for when vibrato returns.
  LbVibratoKurveNr.SetCaption(
      CurveNumberCaption(services_.texts, HasVibrato(settings_) ? settings_.VibCurveNo : 0));
}

// In the extended model the group lies under the sine/cosine group; it and
// its step button are hidden while the lock holds.
void VibratoEditorPanel::AddChoicesToLock(ChoiceLock& choices) {
  platform::Control* const lockable[] = {&BtnSkiftVibratoFunk,  &SBVibratoDybde,
                                         &SBVibratoFrekvens,    &LabelVibratodybde,
                                         &LabelVibratofrekvens, &BtHelp7};
  for (platform::Control* control : lockable) {
    choices.Add(*control);
  }
  choices.AddHiddenInExtendedModel(GbVibrato);
  choices.AddHiddenInExtendedModel(BtnSkiftVibratoFunk);
}

}  // namespace klangvirke
