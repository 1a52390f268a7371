// Thousands of random user actions on the whole window, from many seeds:
// clicks on every control, scroll positions inside and outside the ranges,
// awkward typed texts, keys, waits, the tutorial opened and closed at any
// moment. After every action the settings must lie in their ranges, the
// start times must not decrease, and every shown control must lie inside
// the window. A failing seed is printed with the script that led there, so
// it can be replayed with klangvirke-script.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tools/script/action_runner.h"
#include "tools/script/scripted_window.h"

namespace klangvirke {
namespace {

using script::Action;

const char* const kAwkwardTexts[] = {" ",        "2,5",
                                     "2.5 ",     " +2.5",
                                     ".5",       "2e1",
                                     "1e400",    "-1e400",
                                     "-0.00002", "-0",
                                     "abc",      "ÆØÅ",
                                     "1.2.3",    "e5",
                                     "nan",      "inf",
                                     "0x10",     "+-1",
                                     "5000",     "6000",
                                     "-100",     "100",
                                     "1760.001", "1760",
                                     "0.000001", "9999999999999999999999999",
                                     "-",        ".",
                                     "50.5",     "200.0",
                                     "440",      "13",
                                     "1e-400",   "  7  ",
                                     "\t3",      "99999",
                                     "0"};

const char* const kKeyNames[] = {"Enter",    "Escape", "Tab", "Space", "Backspace",
                                 "Left",     "Right",  "Up",  "Down",  "PageUp",
                                 "PageDown", "Home",   "End", "Ctrl+A"};

// Controls that the window's design places outside the visible client area.
bool PlacedOffScreenByDesign(const std::string& name) {
  return name == "BtVisFormler2" || name == "BtBestemNummer" || name.rfind("BtTegn", 0) == 0;
}

class RandomActions {
 public:
  explicit RandomActions(unsigned seed) : random_(seed) {}

  Action Next(const platform::Window& window) {
    const auto& controls = window.AllControls();
    const int kind = Pick(100);
    const std::string name = controls[Pick(static_cast<int>(controls.size()))]->Name();
    if (kind < 8) {  // the tutorial, opened and closed at any moment
      return script::ClickAction{Pick(2) == 0 ? "BtVisFormler" : "BtTilbage"};
    }
    if (kind < 40) {
      return script::ClickAction{name};
    }
    if (kind < 45) {
      return script::HoverAction{name};
    }
    if (kind < 60) {
      std::vector<std::string> bars;
      for (const platform::Control* c : controls) {
        if (c->Kind() == platform::ControlKind::HorizontalScrollBar ||
            c->Kind() == platform::ControlKind::VerticalScrollBar) {
          bars.push_back(c->Name());
        }
      }
      return script::ScrollAction{bars[Pick(static_cast<int>(bars.size()))], Pick(40000) - 10000};
    }
    if (kind < 72) {
      return script::TypeAction{kAwkwardTexts[Pick(std::size(kAwkwardTexts))]};
    }
    if (kind < 85) {
      const char* key = kKeyNames[Pick(std::size(kKeyNames))];
      lastKeyName_ = key;
      return script::KeyAction{*platform::KeyNamed(key)};
    }
    return script::WaitAction{Pick(4) == 0 ? Pick(3000) : Pick(120)};
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  int Pick(std::size_t n) { return Pick(static_cast<int>(n)); }
  std::mt19937 random_;

 public:
  std::string lastKeyName_;
};

// The script line of an action, for replaying a failure.
struct ScriptLine {
  const std::string& keyName;
  std::string operator()(const script::ClickAction& a) const { return "click " + a.control; }
  std::string operator()(const script::HoverAction& a) const { return "hover " + a.control; }
  std::string operator()(const script::ScrollAction& a) const {
    return "scroll " + a.control + " " + std::to_string(a.position);
  }
  std::string operator()(const script::TypeAction& a) const { return "type " + a.text; }
  std::string operator()(const script::KeyAction&) const { return "key " + keyName; }
  std::string operator()(const script::WaitAction& a) const {
    return "wait " + std::to_string(a.ms);
  }
  template <typename Dump>
  std::string operator()(const Dump&) const {
    return "# dump";
  }
};

std::string Describe(const Action& action, const std::string& keyName) {
  return std::visit(ScriptLine{keyName}, action);
}

// What must hold after every action; empty when it does.
std::string BrokenInvariant(TForm1& form) {
  const ToneSettings& s = form.Settings;
  std::ostringstream why;
  const auto check = [&](bool ok, const char* what, int value) {
    if (!ok) {
      why << what << " = " << value << "; ";
    }
  };
  check(s.SampleRate == 11025 || s.SampleRate == 22050 || s.SampleRate == 44100, "SampleRate",
        s.SampleRate);
  check(s.ToneCount >= 1 && s.ToneCount <= 4, "ToneCount", s.ToneCount);
  for (int t = 1; t <= 4; ++t) {
    check(s.ToneFreq[t] >= 0 && s.ToneFreq[t] <= 17600, "ToneFreq", s.ToneFreq[t]);
    check(s.ToneStart[t] >= 0 && s.ToneStart[t] <= 5000, "ToneStart", s.ToneStart[t]);
    check(t == 1 || s.ToneStart[t] >= s.ToneStart[t - 1], "ToneStart decreasing at", t);
  }
  check(s.ToneStart[1] == 0, "ToneStart[1]", s.ToneStart[1]);
  check(s.ToneLength >= 100 && s.ToneLength <= 5000, "ToneLength", s.ToneLength);
  check(s.Volume >= 1 && s.Volume <= 100, "Volume", s.Volume);
  for (int row = 1; row <= 2; ++row) {
    for (int k = 1; k <= 12; ++k) {
      check(s.PartialLevel[row][k] >= -100 && s.PartialLevel[row][k] <= 100, "PartialLevel",
            s.PartialLevel[row][k]);
    }
  }
  // A preset lowers a curve number to 0 for a few ticks before stepping it.
  check(s.VolCurveNo >= 0 && s.VolCurveNo <= 10, "VolCurveNo", s.VolCurveNo);
  check(s.VibCurveNo >= 0 && s.VibCurveNo <= 10, "VibCurveNo", s.VibCurveNo);
  check(s.VibDepth >= 0 && s.VibDepth <= 2000, "VibDepth", s.VibDepth);
  check(s.VibRate >= 0 && s.VibRate <= 440, "VibRate", s.VibRate);
  // A control inside a group or panel is clipped by it, so what a user can
  // see stays inside the window as long as the window's own children do.
  const platform::Window& window = form.Form1;
  for (const platform::Control* c : window.Children()) {
    // The "g(x)=" button's hop swings it past the window's right edge.
    const bool hopping = c == &form.BtVisFormler && form.Timerhop.Enabled();
    if (c->Kind() == platform::ControlKind::Timer || !c->Shown() ||
        PlacedOffScreenByDesign(c->Name()) || hopping) {
      continue;
    }
    // Labels size themselves; only their place is checked.
    const bool sized = c->Kind() != platform::ControlKind::Label;
    const int right = c->Left() + (sized ? c->Width() : 0);
    const int bottom = c->Top() + (sized ? c->Height() : 0);
    if (c->Left() < 0 || c->Top() < 0 || right > window.ClientWidth() ||
        bottom > window.ClientHeight()) {
      why << c->Name() << " outside the window; ";
    }
  }
  return why.str();
}

int BudgetSeconds() {
  const char* text = std::getenv("KLANGVIRKE_RANDOM_SECONDS");
  return text != nullptr ? std::max(1, std::atoi(text)) : 10;
}

TEST(RandomActions, NeverBreakTheWindowsInvariants) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(BudgetSeconds());
  constexpr int kActionsPerSeed = 2000;
  int seeds = 0;
  for (unsigned seed = 1; std::chrono::steady_clock::now() < deadline; ++seed, ++seeds) {
    script::ScriptedWindow window;
    std::ostringstream ignored;
    script::ActionRunner runner(window, ignored);
    RandomActions actions(seed);
    std::vector<std::string> done;
    for (int n = 0; n < kActionsPerSeed; ++n) {
      const Action action = actions.Next(window.Window());
      done.push_back(Describe(action, actions.lastKeyName_));
      runner.Run(action);
      const std::string broken = BrokenInvariant(window.Form());
      if (!broken.empty()) {
        std::ostringstream replay;
        for (const std::string& line : done) {
          replay << line << "\n";
        }
        FAIL() << "seed " << seed << ", action " << n + 1 << ": " << broken
               << "\nreplay with klangvirke-script:\n"
               << replay.str();
      }
    }
  }
  std::printf("random actions: %d seeds of %d actions\n", seeds, kActionsPerSeed);
  EXPECT_GT(seeds, 0);
}

}  // namespace
}  // namespace klangvirke
