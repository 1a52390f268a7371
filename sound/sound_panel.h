// The sound group: LYD with the volume and the tone length beside it, the
// sample rate and the button that steps it, and LYD's timer.
#pragma once

#include "engine/tone_settings.h"
#include "links/choice_lock.h"
#include "links/entry_requests.h"
#include "links/help_requests.h"
#include "platform/controls.h"

namespace klangvirke {

class SoundPanel {
 public:
  struct Links {
    HelpRequests& help;
    EntryRequests& entry;
  };
  SoundPanel(platform::Control& window, ToneSettings& settings, Links links);
  SoundPanel(const SoundPanel&) = delete;
  SoundPanel& operator=(const SoundPanel&) = delete;

  platform::GroupBox GbLyd;
  platform::PushButton Button1;  // LYD
  platform::Label LbVol;
  platform::ScrollBar SBVol;
  platform::Label LbTid;
  platform::ScrollBar SBLength;
  platform::Panel LbSek;  // the tone length in ms; a click types it
  platform::BitmapButton BtHelp1;
  platform::GroupBox GbSampleRate;
  platform::Label Label2;
  platform::Label Label3;
  platform::Label LbSamplerate;
  platform::PushButton BtnSamplerate;
  platform::BitmapButton BtHelp3;
  platform::Timer LydTimer;

  // The tone length and the volume at their start values, on the sliders
  // and in the settings.
  void StartLengthAndVolume();
  void StartSampleRate();

  // SBVolChange, SBLengthChange: the settings follow the sliders.
  void TakeVolume();
  void TakeToneLength();
  // LbSekClick: the tone length typed in the value entry.
  void EnterToneLength();
  // BtnSamplerateClick: explains the sample rate and steps it to the next.
  void StepSampleRate();

  void AddChoicesToLock(ChoiceLock& choices);

 private:
  ToneSettings& settings_;
  Links links_;
};

}  // namespace klangvirke
