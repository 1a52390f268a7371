// The whole window on the headless back end with the means to walk the
// formula tutorial: open it, make choices as a user clicks them, let the
// curve glide and the formula sequence run, and look at the pieces shown.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/headless_form.h"

namespace klangvirke::testing {

// Records, in order, every help topic that reaches the help panel.
class HelpTopicRecorder final : public platform::ControlObserver {
 public:
  explicit HelpTopicRecorder(TForm1& form) : form_(form) { form_.LHelp1.SetObserver(this); }
  ~HelpTopicRecorder() override { form_.LHelp1.SetObserver(nullptr); }
  void Changed(platform::Control& control, platform::Property what) override {
    if (what == platform::Property::Caption && !control.Caption().empty()) {
      topics.push_back(form_.Help.LastTopic);
    }
  }
  std::vector<int> topics;

 private:
  TForm1& form_;
};

class TutorialWindow : public ::testing::Test {
 protected:
  HeadlessForm window;
  TForm1& form = window.form;

  // Opens the tutorial once start-up has finished drawing the main screen.
  void Open() {
    window.clock.Advance(100);
    form.BtVisFormler.UserClick();
  }

  void Tick() { window.clock.Advance(100); }

  // Lets the glide and the formula sequence run to their ends, the example
  // tone included.
  void Settle() {
    for (int tick = 0; tick < 60 && (form.KurveGlid.Enabled() || form.TimerFormelglid.Enabled());
         ++tick) {
      Tick();
    }
    ASSERT_FALSE(form.KurveGlid.Enabled());
    ASSERT_FALSE(form.TimerFormelglid.Enabled());
  }

  void Choose(platform::RadioButton& choice) {
    choice.UserClick();
    Settle();
  }

  // Makes the choices of curve n one group at a time, each settled: the
  // tone kind, then the envelope, the vibrato and the damping it has.
  void ReachCurve(int n) {
    Choose(n % 2 == 0 ? form.RbSJa : form.RbSNej);
    if ((n - 1) % 4 >= 2) {
      Choose(form.RbSIJa);
    }
    if (n >= 5) {
      Choose(form.RbSIVJa);
    }
    if (n >= 9) {
      Choose(form.RbSIVIJa);
    }
    ASSERT_EQ(form.Tutorial.CurCurve, n);
  }

  // Ticks until the formula sequence has done step s; fails if it never does.
  void TickUntilStep(int s) {
    for (int tick = 0; tick < 60; ++tick) {
      Tick();
      if (form.Tutorial.FormulaStep == s) {
        return;
      }
    }
    FAIL() << "the formula sequence never reached step " << s;
  }

  std::set<int> ShownPieces() const {
    std::set<int> shown;
    for (int k = 1; k <= 12; ++k) {
      if (form.FormulaPanel[k]->Visible()) {
        shown.insert(k);
      }
    }
    return shown;
  }

  platform::Panel& Piece(int k) const { return *form.FormulaPanel[k]; }
  platform::Color PieceColor(int k) const { return Piece(k).GetFont().color; }
};

}  // namespace klangvirke::testing
