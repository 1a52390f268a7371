// The two vibrato examples in the vibrato group, and the example sequence
// they share with the presets: an example sets the sound up through the
// ordinary controls and shows its help; the sequence then steps both curves,
// presses LYD and tidies up.
#pragma once

#include <string>

#include "engine/tone_settings.h"
#include "links/choice_lock.h"
#include "links/curve_requests.h"
#include "links/extended_model_requests.h"
#include "links/help_requests.h"
#include "links/partial_views.h"
#include "links/sound_requests.h"
#include "links/timed_sequence.h"
#include "links/tone_requests.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace klangvirke {

class VibratoExamplesPanel {
 public:
  struct Links {
    HelpRequests& help;
    PartialViews& partials;
    ExtendedModelRequests& model;
    ToneRequests& tones;
    SoundRequests& sound;
    CurveRequests& curves;
  };
  // The buttons and their labels sit in the vibrato group; the timer is the
  // window's.
  VibratoExamplesPanel(platform::Window& window, platform::Control& vibratoGroup,
                       ToneSettings& settings, Links links);
  VibratoExamplesPanel(const VibratoExamplesPanel&) = delete;
  VibratoExamplesPanel& operator=(const VibratoExamplesPanel&) = delete;

  platform::PushButton BtEksempel1;
  platform::PushButton BtEksempel2;
  platform::Label LEks1;
  platform::Label LEks2a;
  platform::Timer EksempelTimer;  // runs only while the example sequence does

  struct ExampleState {
    int Step = 0;  // the example sequence's tick counter
    // What the sequence's button set, said once the sequence has played
    // (a screen reader would lose it among the sequence's changes).
    std::string ResultToSay;
  } State;

  // What an example sets (vibrato_examples_panel.cpp).
  struct Example;

  // BtEksempel1Click: a violin's gentle vibrato.
  void StartViolinVibrato();
  // BtEksempel2Click: a fast vibrato that becomes frequency modulation.
  void StartFrequencyModulation();

  // The example sequence; its first tick will be fromTick + 1
  // (links/example_ticks.h).
  void StartSequence(int fromTick);
  bool SequenceRunning() const { return EksempelTimer.Enabled(); }
  void Tick();  // EksempelTimerTimer
  // Reset: the sequence stopped where it stands, with nothing left to say.
  void StopSequence();

  void AddChoicesToLock(ChoiceLock& choices);

 private:
  void Start(const Example& example);
  void ClearSimpleModelLock();
  TimedSequence MakeSequence();

  platform::Window& window_;
  ToneSettings& settings_;
  Links links_;
  TimedSequence sequence_;
};

}  // namespace klangvirke
