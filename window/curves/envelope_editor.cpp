// The envelope curve: stepping it by number, drawing it, and the timer that
// redraws both curves shortly after a request.
#include <initializer_list>

#include "curves/plot_curve.h"
#include "engine/curves.h"
#include "links/help_topic_numbers.h"
#include "platform/focus_order.h"
#include "window/form1.h"
#include "window/window_texts.h"

namespace klangvirke {

void TForm1::BtnIndhyldVolClick() {
  PlotCurve(Form1, Plots.EnvelopeFrame, Panel1,
            [this](double x) { return CurveValue(Settings.VolCurveNo, x); });
}

void TForm1::BtnSkiftBaereFunkClick() {
  Settings.VolCurveNo = NextCurve(Settings.VolCurveNo);
  LbIndhyldKurveNr.SetCaption(CurveNumberCaption(Services.texts, Settings.VolCurveNo));
  Help.TopicOpen[kTopicEnvelopeCurve] = true;
  BtnIndhyldVolClick();
}

void TForm1::BtnSkiftBaereFunkMBeskedClick() {
  Help.Topic = kTopicEnvelopeCurve;
  BtHelpClick();
  BtnSkiftBaereFunkClick();
}

void TForm1::BtOpdaterIndhyldningClick() {
  CurveRedraw.Start();
}

// The curve redraw's ticks, on TimerOpdaterIndhyld.
constexpr int kRedrawEnvelopeTick = 1;
constexpr int kRedrawDampingTick = 2;
constexpr int kRedrawStopTick = 3;

// Stepping a curve from one below redraws it under its own number.
TimedSequence TForm1::MakeCurveRedraw() {
  return TimedSequence(TimerOpdaterIndhyld, Plots.RedrawStep,
                       {.steps = {{kRedrawEnvelopeTick,
                                   [this] {
                                     --Settings.VolCurveNo;
                                     BtnSkiftBaereFunkClick();
                                   }},
                                  {kRedrawDampingTick,
                                   [this] {
                                     Plots.VibZeroWarning = false;
                                     --Settings.VibCurveNo;
                                     BtnSkiftVibratoFunkClick();
                                   }},
                                  {kRedrawStopTick,
                                   [this] {
                                     Help.TopicOpen[kTopicEnvelopeCurve] = true;
                                     CurveRedraw.Stop();
                                   }}},
                        .between = {},
                        .afterEveryTick = [this] { AfterCurveRedrawTick(); }});
}

void TForm1::TimerOpdaterIndhyldTimer() {
  CurveRedraw.Tick();
}

void TForm1::AfterCurveRedrawTick() {
  Plots.VibZeroWarning = true;
  LbVibratoKurveNr.SetCaption(
      CurveNumberCaption(Services.texts, HasVibrato(Settings) ? Settings.VibCurveNo : 0));
  // The LYD button takes a focus that is nowhere or on a control a user can
  // no longer use (at start-up, after the tutorial); a user working on a
  // control keeps it, or every change of a vibrato slider would throw the
  // focus away from that slider.
  if (!platform::FocusIsUsable(Form1)) {
    Form1.SetFocus(&Button1);  // only when the button can take it
  }
}

void TForm1::GroupBoxClick() {
  BtOpdaterIndhyldningClick();
}

// In the extended model the envelope and vibrato groups lie under the
// sine/cosine group; they are hidden while the lock holds.
void TForm1::AddCurveChoicesToLock() {
  for (platform::Control* control : std::initializer_list<platform::Control*>{
           &BtnSkiftBaereFunkMBesked, &BtnSkiftVibratoFunk, &SBVibratoDybde, &SBVibratoFrekvens,
           &LabelVibratodybde, &LabelVibratofrekvens}) {
    Choices.Add(*control);
  }
  for (platform::Control* control : std::initializer_list<platform::Control*>{
           &GbIndhyldning, &GbVibrato, &BtnSkiftBaereFunk, &BtnSkiftVibratoFunk}) {
    Choices.AddHiddenInExtendedModel(*control);
  }
}

}  // namespace klangvirke
