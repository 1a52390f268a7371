// The instrument and wave-shape presets: ten buttons that set the twelve
// partials of the view shown, prepare the curve numbers, keep only their own
// help topic open and let the example sequence redraw the curves and play;
// under them the note that vibrato and envelope are the user's to add.
#pragma once

#include <array>

#include "engine/tone_settings.h"
#include "links/choice_lock.h"
#include "links/example_requests.h"
#include "links/help_requests.h"
#include "links/partial_views.h"
#include "platform/controls.h"

namespace klangvirke {

class PresetsPanel {
 public:
  struct Links {
    PartialViews& partials;
    ExampleRequests& examples;
    HelpRequests& help;
  };
  PresetsPanel(platform::Control& window, ToneSettings& settings, Links links);
  PresetsPanel(const PresetsPanel&) = delete;
  PresetsPanel& operator=(const PresetsPanel&) = delete;

  platform::PushButton BtSinus;
  platform::PushButton BtTrompet;
  platform::PushButton BtCla;
  platform::PushButton BtFlute;
  platform::PushButton BtKlaver;
  platform::PushButton BtViolin;
  platform::PushButton BtDefault;  // never shown; its enabled state follows the lock
  platform::PushButton BtSavtak;
  platform::PushButton BtTrekant;
  platform::PushButton BtFirkant;
  platform::Panel PInstrumentInf;
  platform::Label LInstrumentInf1;
  platform::Label LInstrumentInf2;

  // The ten preset buttons, in the order they were made.
  std::array<platform::PushButton*, 10> Buttons();

  // BtSinusClick .. BtFirkantClick; a button that is not a preset does nothing.
  void PresetClick(platform::PushButton& button);

  void AddChoicesToLock(ChoiceLock& choices);

 private:
  void ApplyLevels(const OneBased<int, kPartialCount>& levels);
  void FinishPendingCurveSteps();

  ToneSettings& settings_;
  Links links_;
};

}  // namespace klangvirke
