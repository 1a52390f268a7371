// How many tones sound, their frequencies and their start times: the group
// "Frekvens og antal toner" with a slider and a value panel per tone and the
// start times of tones 2..4 in its group "Starttid", and the four tone-count
// buttons over the group's left part. The value panels open the value entry.
#pragma once

#include <string>

#include "engine/tone_settings.h"
#include "links/choice_lock.h"
#include "links/entry_requests.h"
#include "links/help_requests.h"
#include "platform/controls.h"

namespace klangvirke {

class TonesPanel {
 public:
  struct Links {
    HelpRequests& help;
    EntryRequests& entry;
  };
  // The group and the tone-count buttons are the window's children.
  TonesPanel(platform::Control& window, ToneSettings& settings, const std::string& decimalSeparator,
             Links links);
  TonesPanel(const TonesPanel&) = delete;
  TonesPanel& operator=(const TonesPanel&) = delete;

  platform::GroupBox GbFrekvens;
  platform::ScrollBar SBToneEn;
  platform::ScrollBar SBToneTo;
  platform::ScrollBar SBToneTre;
  platform::ScrollBar SBToneFire;
  platform::Panel LblToneEn;
  platform::Panel LblToneTo;
  platform::Panel LblToneTre;
  platform::Panel LblToneFire;
  platform::GroupBox GbForsinkelse;
  platform::Panel PForsinkelse2;
  platform::Panel PForsinkelse3;
  platform::Panel PForsinkelse4;
  platform::BitmapButton BtHelp2;
  platform::RadioButton RBEnToner;
  platform::RadioButton RBToToner;
  platform::RadioButton RBTreToner;
  platform::RadioButton RBFireToner;

  // The controls of tone 1..4 (start panels: tones 2..4).
  platform::ScrollBar& Slider(int tone);
  platform::Panel& FrequencyPanel(int tone);
  platform::Panel& StartPanel(int tone);

  // The start frequencies on the sliders and their panels, every tone
  // starting with tone 1.
  void SetStartValues();
  // Puts tone 1..4's slider at tenths of a hertz, as code moves it (its
  // change runs).
  void SetFrequency(int tone, int tenthsOfHertz);

  // RBEnTonerClick: one tone; the start-time group is hidden, its panels
  // keep their own visibility.
  void ChooseOneTone();
  // RBToTonerClick .. RBFireTonerClick: two, three or four tones, explained
  // by the help.
  void ChooseToneCount(int count);
  // SBToneEnChange .. SBToneFireChange: the slider's frequency into the
  // settings and the tone's value panel; tone 1's also explains itself.
  void TakeFrequency(int tone);
  // LBLToneEnClick .. LBLToneFireClick: the value entry for the tone's
  // frequency (tones 1 and 2 explained by the help first).
  void OpenFrequencyEntry(int tone);
  // PForsinkelse2Click .. PForsinkelse4Click: the value entry for the
  // start of tone 2..4.
  void OpenStartEntry(int tone);
  // The start of tone 2..4 set to ms, later tones pushed up to it and
  // earlier ones pulled down, so the starts never decrease with the tone
  // number.
  void SetToneStart(int tone, int ms);

  // The frequencies and the tone count; the start-time panels stay usable.
  void AddChoicesToLock(ChoiceLock& choices);

 private:
  void ShowToneFrequency(int tone);

  ToneSettings& settings_;
  const std::string& decimalSeparator_;
  Links links_;
};

}  // namespace klangvirke
