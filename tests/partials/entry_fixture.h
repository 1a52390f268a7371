// The whole window with short ways to use its value-entry panel.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/headless_form.h"

namespace klangvirke::testing {

// Something a user (or code) does to open the panel for one value.
struct Opener {
  const char* name;
  std::function<void(TForm1&)> open;
};

// The openers of every kind, each after the clicks that make its panel
// reachable: tones 2..4 and their start times need more than one tone.
inline Opener PartialFive() {
  return {"P5", [](TForm1& f) { f.P5.UserClick(); }};
}
inline Opener CosineOfPartialTen() {
  // The extended model's value label sets the row and index and opens the
  // panel with the resting EntryKind 2.
  return {"cosine 10", [](TForm1& f) {
            f.Entry.Kind = kSinCosLevel;
            f.Entry.Row = 2;
            f.Entry.Index = 10;
            f.BtAngivVaerdiClick();
          }};
}
inline Opener ToneOne() {
  return {"LblToneEn", [](TForm1& f) { f.LblToneEn.UserClick(); }};
}
inline Opener ToneTwo() {
  return {"LblToneTo", [](TForm1& f) {
            f.RBToToner.UserClick();
            f.LblToneTo.UserClick();
          }};
}
inline Opener VibratoDepth() {
  return {"LabelVibratodybde", [](TForm1& f) { f.LabelVibratodybde.UserClick(); }};
}
inline Opener VibratoRate() {
  return {"LabelVibratofrekvens", [](TForm1& f) { f.LabelVibratofrekvens.UserClick(); }};
}
inline Opener ToneLength() {
  return {"LbSek", [](TForm1& f) { f.LbSek.UserClick(); }};
}
inline Opener StartOfToneThree() {
  return {"PForsinkelse3", [](TForm1& f) {
            f.RBFireToner.UserClick();
            f.PForsinkelse3.UserClick();
          }};
}

class EntryPanel : public ::testing::Test {
 protected:
  HeadlessForm window;
  TForm1& form = window.form;

  // Types text over whatever the edit holds and presses "LUK".
  void Close(const std::string& text) {
    form.EdNySinCos.SetText(text);
    form.BtLukNySinCos.UserClick();
  }
  bool PanelOpen() const { return form.PlAngivVaerdi.Visible() && form.PlAngivVaerdi2.Visible(); }
  bool PanelClosed() const {
    return !form.PlAngivVaerdi.Visible() && !form.PlAngivVaerdi2.Visible();
  }
  // The lock set's first and last members tell whether the lock holds.
  bool Locked() const { return !form.BtReset.Enabled() && !form.LabelVibratofrekvens.Enabled(); }
  bool Released() const { return form.BtReset.Enabled() && form.LabelVibratofrekvens.Enabled(); }
  const std::vector<std::string>& Messages() const { return window.messages.Shown(); }
};

}  // namespace klangvirke::testing
