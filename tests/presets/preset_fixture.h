// The whole window after start-up has settled, with what the preset and
// example tests share: clicking a button by name, running a sequence to its
// end, and the image the engine builds for given settings.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/image_builders.h"
#include "support/headless_form.h"

namespace klangvirke::testing {

// What the window is expected to play: the settings normalised as LYD
// normalises them, built by the engine.
inline WaveImage ExpectedImage(ToneSettings settings, std::uint8_t factor = 50) {
  NormalisePartials(settings);
  return BuildWaveImage(settings, PlayArgumentsFor(settings, factor));
}

// Start settings with other sine levels (partials 1..12, element 0 unused).
inline ToneSettings StartWithSineLevels(const OneBased<int, kPartialCount>& levels) {
  ToneSettings settings = StartToneSettings();
  settings.PartialLevel[kSineRow] = levels;
  return settings;
}

class SettledWindow : public ::testing::Test {
 protected:
  explicit SettledWindow(std::string decimalSeparator = ".") : window(std::move(decimalSeparator)) {
    Settle();
  }

  // Long enough for the start-up's curve redraw, or that of a model switch.
  void Settle() { window.clock.Advance(100); }
  // A preset's or example's sequence, its sound (at most 5 s) and the end of
  // the play sequence.
  void RunSequence() { window.clock.Advance(5500); }
  void ShowExtendedView() {
    form.Button2.UserClick();
    Settle();
  }
  platform::PushButton& Button(const std::string& name) {
    return static_cast<platform::PushButton&>(*form.Form1.Find(name));
  }
  // The user's click; the hidden "Default" button is pressed by its handler.
  void Press(const std::string& name) {
    if (name == "BtDefault") {
      form.PresetClick(form.BtDefault);
    } else {
      Button(name).UserClick();
    }
  }
  int OpenTopicCount() const {
    int open = 0;
    for (bool flag : form.Help.TopicOpen) {
      open += flag ? 1 : 0;
    }
    return open;
  }

  HeadlessForm window;
  TForm1& form = window.form;
};

}  // namespace klangvirke::testing
