#include "curves/envelope_editor_panel.h"

#include "curves/curve_number_caption.h"
#include "curves/plot_curve.h"
#include "engine/curves.h"
#include "links/help_topic_numbers.h"
#include "platform/focus_order.h"

namespace klangvirke {
namespace {

// The curve redraw's ticks, on TimerOpdaterIndhyld.
constexpr int kRedrawEnvelopeTick = 1;
constexpr int kRedrawDampingTick = 2;
constexpr int kRedrawStopTick = 3;

}  // namespace

EnvelopeEditorPanel::EnvelopeEditorPanel(platform::Window& window, ToneSettings& settings,
                                         const platform::Texts& texts, Links links)
    : GbIndhyldning{"GbIndhyldning", &window},
      BtnSkiftBaereFunk{"BtnSkiftBaereFunk", &GbIndhyldning},
      BtnSkiftBaereFunkMBesked{"BtnSkiftBaereFunkMBesked", &GbIndhyldning},
      BtHelp6{"BtHelp6", &GbIndhyldning},
      LbY1{"LbY1", &window},
      LbTid1{"LbTid1", &window},
      LbIndhyldKurveNr{"LbIndhyldKurveNr", &window},
      Panel1{"Panel1", &window},
      TimerOpdaterIndhyld{"TimerOpdaterIndhyld", &window},
      window_(window),
      settings_(settings),
      texts_(texts),
      links_(links),
      redraw_(MakeRedraw()) {}

void EnvelopeEditorPanel::Start() {
  State.EnvelopeFrame = {44, 154, 205, 150};
}

void EnvelopeEditorPanel::RequestRedraw() {
  redraw_.Start();
}

void EnvelopeEditorPanel::DrawCurve() {
  PlotCurve(window_, State.EnvelopeFrame, Panel1,
            [this](double x) { return CurveValue(settings_.VolCurveNo, x); });
}

void EnvelopeEditorPanel::StepCurve() {
  settings_.VolCurveNo = NextCurve(settings_.VolCurveNo);
  LbIndhyldKurveNr.SetCaption(CurveNumberCaption(texts_, settings_.VolCurveNo));
  links_.help.SetTopicOpen(kTopicEnvelopeCurve, true);
  DrawCurve();
}

// The help explains the state before the step.
void EnvelopeEditorPanel::ExplainAndStepCurve() {
  Explain(links_.help, kTopicEnvelopeCurve);
  StepCurve();
}

void EnvelopeEditorPanel::RedrawTick() {
  redraw_.Tick();
}

// Stepping a curve from one below redraws it under its own number.
TimedSequence EnvelopeEditorPanel::MakeRedraw() {
  return TimedSequence(
      TimerOpdaterIndhyld, State.RedrawStep,
      {.steps = {{kRedrawEnvelopeTick,
                  [this] {
                    --settings_.VolCurveNo;
                    StepCurve();
                  }},
                 {kRedrawDampingTick, [this] { links_.damping.RedrawDampingCurve(); }},
                 {kRedrawStopTick,
                  [this] {
                    links_.help.SetTopicOpen(kTopicEnvelopeCurve, true);
                    redraw_.Stop();
                  }}},
       .between = {},
       .afterEveryTick = [this] { AfterRedrawTick(); }});
}

void EnvelopeEditorPanel::AfterRedrawTick() {
  links_.damping.AfterCurveRedrawTick();
  // The LYD button takes a focus that is nowhere or on a control a user can
  // no longer use (at start-up, after the tutorial); a user working on a
  // control keeps it, or every change of a vibrato slider would throw the
  // focus away from that slider.
  if (!platform::FocusIsUsable(window_)) {
    links_.sound.FocusLyd();
  }
}

// In the extended model the group lies under the sine/cosine group; it and
// the button beneath the user's are hidden while the lock holds.
void EnvelopeEditorPanel::AddChoicesToLock(ChoiceLock& choices) {
  choices.Add(BtnSkiftBaereFunkMBesked);
  choices.Add(BtHelp6);
  choices.AddHiddenInExtendedModel(GbIndhyldning);
  choices.AddHiddenInExtendedModel(BtnSkiftBaereFunk);
}

}  // namespace klangvirke
