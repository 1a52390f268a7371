// The vibrato editor: the depth and rate sliders with their value panels,
// the group " Vibrato - dæmpning " with the button that steps the damping
// curve by number, and the damping curve drawn over the tone with its axis
// captions and number. The group also holds the vibrato examples, whose
// panel is made in it.
#pragma once

#include <string>

#include "curves/damping_redraw.h"
#include "engine/tone_settings.h"
#include "links/choice_lock.h"
#include "links/curve_requests.h"
#include "links/entry_requests.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/plot_frame.h"
#include "platform/texts.h"
#include "platform/window.h"

namespace klangvirke {

class VibratoEditorPanel : public DampingRedraw {
 public:
  struct Services {
    platform::MessageBox& messages;
    const platform::Texts& texts;
    const std::string& decimalSeparator;
  };
  struct Links {
    CurveRequests& curves;
    EntryRequests& entry;
  };
  VibratoEditorPanel(platform::Window& window, ToneSettings& settings, Services services,
                     Links links);
  VibratoEditorPanel(const VibratoEditorPanel&) = delete;
  VibratoEditorPanel& operator=(const VibratoEditorPanel&) = delete;

  platform::GroupBox GbVibrato;
  platform::PushButton BtnSkiftVibratoFunk;  // "Skift vibrato-forløb"
  platform::BitmapButton BtHelp7;
  platform::Label LbVibratodybde;
  platform::ScrollBar SBVibratoDybde;  // tenths of a hertz
  platform::Panel LabelVibratodybde;
  platform::Label LbVibratofrekvens;
  platform::ScrollBar SBVibratoFrekvens;  // hertz
  platform::Panel LabelVibratofrekvens;
  platform::Label LbY2;
  platform::Label LbTid2;
  platform::Label LbVibratoKurveNr;
  platform::Panel Panel2;  // the eraser over the whole drawing

  struct VibratoState {
    // While set, a step without vibrato is refused with a message.
    bool VibZeroWarning = false;
    PlotFrame VibratoFrame;
  } State;

  // The frame where the curve is drawn, as the window is designed, and a
  // step without vibrato refused.
  void Start();

  // The sliders' change handlers: the setting, its value panel and a redraw
  // of both curves.
  void DepthChanged();
  void RateChanged();
  // Both sliders moved as code moves them (their change handlers run).
  void SetVibrato(int depthTenths, int rateHertz);
  // A click on a value panel: the value entry opens on its value.
  void EnterDepth();
  void EnterRate();

  void DrawCurve();
  // The next curve, 10 followed by 1, drawn and shown by its number; without
  // vibrato the step is refused with a message while State.VibZeroWarning
  // is set, and otherwise taken without touching the label.
  void StepCurve();
  // The step without the message, until the next redraw warns again.
  void StepCurveQuietly();

  void RedrawDampingCurve() override;
  void AfterCurveRedrawTick() override;

  void AddChoicesToLock(ChoiceLock& choices);

 private:
  platform::Window& window_;
  ToneSettings& settings_;
  Services services_;
  Links links_;
};

}  // namespace klangvirke
