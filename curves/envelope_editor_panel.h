// The envelope editor: the group " Indhyldning " with the button that steps
// the volume envelope's curve by number, the curve drawn under it with its
// axis captions and number, and the timer that redraws both curves, the
// envelope's and the vibrato damping's, shortly after any request.
#pragma once

#include "curves/damping_redraw.h"
#include "engine/tone_settings.h"
#include "links/choice_lock.h"
#include "links/help_requests.h"
#include "links/sound_requests.h"
#include "links/timed_sequence.h"
#include "platform/controls.h"
#include "platform/plot_frame.h"
#include "platform/texts.h"
#include "platform/window.h"

namespace klangvirke {

class EnvelopeEditorPanel {
 public:
  struct Links {
    HelpRequests& help;
    SoundRequests& sound;
    DampingRedraw& damping;
  };
  EnvelopeEditorPanel(platform::Window& window, ToneSettings& settings,
                      const platform::Texts& texts, Links links);
  EnvelopeEditorPanel(const EnvelopeEditorPanel&) = delete;
  EnvelopeEditorPanel& operator=(const EnvelopeEditorPanel&) = delete;

  platform::GroupBox GbIndhyldning;
  // Steps without help; it lies beneath BtnSkiftBaereFunkMBesked.
  platform::PushButton BtnSkiftBaereFunk;
  platform::PushButton BtnSkiftBaereFunkMBesked;  // "Skift Vol.-forløb"
  platform::BitmapButton BtHelp6;
  platform::Label LbY1;
  platform::Label LbTid1;
  platform::Label LbIndhyldKurveNr;
  platform::Panel Panel1;  // the eraser over the whole drawing
  platform::Timer TimerOpdaterIndhyld;

  struct EnvelopeState {
    PlotFrame EnvelopeFrame;
    int RedrawStep = 0;  // the redraw's tick counter
  } State;

  // The frame where the curve is drawn, as the window is designed.
  void Start();

  // Both curves drawn again, 20 and 40 ms from now; a request while the
  // redraw runs starts it again from its first step.
  void RequestRedraw();
  void DrawCurve();
  // The next curve, 10 followed by 1, drawn and shown by its number.
  void StepCurve();
  // The same, once the help on stepping the curve is shown.
  void ExplainAndStepCurve();
  void RedrawTick();

  void AddChoicesToLock(ChoiceLock& choices);

 private:
  TimedSequence MakeRedraw();
  void AfterRedrawTick();

  platform::Window& window_;
  ToneSettings& settings_;
  const platform::Texts& texts_;
  Links links_;
  TimedSequence redraw_;
};

}  // namespace klangvirke
