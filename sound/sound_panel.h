// The sound group: LYD with the volume and the tone length beside it, the
// sample rate and the button that steps it, and LYD's timer with the play
// sequence it steps through.
#pragma once

#include "engine/play_arguments.h"
#include "engine/tone_settings.h"
#include "links/choice_lock.h"
#include "links/entry_requests.h"
#include "links/help_requests.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/sound_service.h"
#include "platform/texts.h"
#include "platform/window.h"
#include "sound/play_sequence.h"
#include "sound/sound_problem_notice.h"

namespace klangvirke {

class SoundPanel {
 public:
  // What the platform gives for playing: the sound device, and the message
  // box that tells a refused tone or a sound that could not be heard in the
  // program's language.
  struct Services {
    platform::MessageBox& messages;
    platform::SoundService& sound;
    const platform::Texts& texts;
  };
  struct Links {
    HelpRequests& help;
    EntryRequests& entry;
  };
  // The play sequence takes choices for as long as it plays, and tells the
  // window it is busy meanwhile.
  SoundPanel(platform::Window& window, ToneSettings& settings, ChoiceLock& choices,
             Services services, Links links);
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

  // The play sequence's state.
  struct PlayState {
    int Step = 0;
    int MaxOverlap = 0;
    // A sound that could not be heard is told once (sound_problem_notice.h).
    SoundProblemNotice Notice;
  } Play;

  // The tone length and the volume at their start values, on the sliders
  // and in the settings, and the play sequence before its first tick.
  void Start();
  void StartSampleRate();

  // SBVolChange, SBLengthChange: the settings follow the sliders.
  void TakeVolume();
  void TakeToneLength();
  // Puts the length slider at ms, as code moves it (its change handler runs).
  void SetToneLength(int ms);
  // LbSekClick: the tone length typed in the value entry.
  void EnterToneLength();
  // BtnSamplerateClick: explains the sample rate and steps it to the next.
  void StepSampleRate();

  // Button1Click: normalises the partials, counts how many tones sound at
  // once at the most and starts the play sequence afresh.
  void StartPlaySequence();
  // LydTimerTimer.
  void PlaySequenceTick();
  // A sequence that has not played yet stops, and gives the choices back
  // if it had taken them; one that has played runs to its end.
  void StopSequenceNotYetPlayed();

  // Plays the tones of the settings with args and returns when the sound
  // has ended; a refused tone and a sound that could not be heard are told.
  void PlaySound(const PlayToneArgs& args);

  void AddChoicesToLock(ChoiceLock& choices);

 private:
  PlaySequence MakePlaySequence();

  platform::Window& window_;
  ToneSettings& settings_;
  ChoiceLock& choices_;
  Services services_;
  Links links_;
  PlaySequence sequence_ = MakePlaySequence();
};

}  // namespace klangvirke
