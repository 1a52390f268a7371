// The whole window without a mouse, on the headless back end: Tab and
// Shift+Tab walk the controls in reading order, and a key does what the
// matching click or drag does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/number_text.h"
#include "help/help_topics.h"
#include "platform/focus_order.h"
#include "platform/headless/keyboard.h"
#include "platform/reach.h"
#include "tests/support/headless_form.h"
#include "tests/support/key_names.h"
#include "tests/support/param_names.h"

namespace klangvirke {
namespace {

using platform::Control;
using platform::Key;

class WindowKeyboard : public ::testing::Test {
 protected:
  std::string FocusedName() const {
    const Control* focused = form.Form1.Focused();
    return focused != nullptr ? focused->Name() : "";
  }

  std::vector<std::string> Walk(Key key, std::size_t steps) {
    std::vector<std::string> visited;
    for (std::size_t i = 0; i < steps; ++i) {
      keys.Press(key);
      visited.push_back(FocusedName());
    }
    return visited;
  }

  testing::HeadlessForm window{"."};
  TForm1& form = window.form;
  platform::Keyboard keys{form.Form1};
};

TEST_F(WindowKeyboard, TabGoesGroupByGroupAndLineByLineFromTheTopLeft) {
  // The tone-count radio buttons are one stop, at the checked one.
  EXPECT_EQ(Walk(Key::Tab, 13),
            (std::vector<std::string>{"Button1", "BtHelp1", "SBVol", "SBLength", "LbSek",
                                      "RBEnToner", "SBToneEn", "LblToneEn", "BtHelp2", "BtHelp3",
                                      "BtnSamplerate", "SB1", "SB2"}));
  const auto chain = platform::TabChain(form.Form1);
  ASSERT_FALSE(chain.empty());
  EXPECT_EQ(chain.back()->Name(), "BtReset");
}

TEST_F(WindowKeyboard, TabVisitsEveryControlOfTheChainOnceAndShiftTabGoesBack) {
  const auto chain = platform::TabChain(form.Form1);
  std::vector<std::string> names;
  for (const Control* control : chain) {
    names.push_back(control->Name());
  }
  const std::vector<std::string> forward = Walk(Key::Tab, chain.size() + 1);
  EXPECT_EQ(std::vector<std::string>(forward.begin(), forward.end() - 1), names);
  EXPECT_EQ(forward.back(), names.front());  // round again

  // From the first control, Shift+Tab goes round to the last and so back
  // to the first.
  std::vector<std::string> backward = Walk(Key::ShiftTab, chain.size());
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(backward, names);
}

bool Usable(const platform::Window& window, const Control& control) {
  return platform::TakesFocus(control) && platform::MouseReaches(window, control);
}

// A radio button is its group's stop when it is checked, or when none of
// the usable buttons of its parent is checked and it comes first of them.
bool IsRadioGroupStop(const platform::Window& window, const Control& radio) {
  const Control* first = nullptr;
  for (const Control* sibling : radio.Parent()->Children()) {
    if (sibling->Kind() != platform::ControlKind::RadioButton || !Usable(window, *sibling)) {
      continue;
    }
    if (static_cast<const platform::RadioButton*>(sibling)->Checked()) {
      return sibling == &radio;
    }
    if (first == nullptr || sibling->Top() < first->Top()) {
      first = sibling;
    }
  }
  return first == &radio;
}

// Every control a user can reach and that takes input is in the chain, and
// nothing else: the shown controls outside the client area and the button
// that lies exactly under another stay out, and of a group of radio buttons
// only one is in it.
void ExpectTheChainIsWhatAUserCanReach(const platform::Window& window) {
  const auto chain = platform::TabChain(window);
  for (const Control* control : window.AllControls()) {
    const bool inChain = std::find(chain.begin(), chain.end(), control) != chain.end();
    const bool stop =
        control->Kind() != platform::ControlKind::RadioButton || IsRadioGroupStop(window, *control);
    EXPECT_EQ(inChain, Usable(window, *control) && stop) << control->Name();
    if (inChain) {
      EXPECT_TRUE(control->TakesInput()) << control->Name();
    }
  }
}

TEST_F(WindowKeyboard, TheChainHoldsWhatTheMouseReachesAndNothingElse) {
  ExpectTheChainIsWhatAUserCanReach(form.Form1);
  const auto chain = platform::TabChain(form.Form1);
  for (const Control* outOfReach : std::vector<const Control*>{
           &form.BtVisFormler2, &form.BtBestemNummer, &form.BtnSkiftBaereFunk}) {
    EXPECT_TRUE(outOfReach->Shown()) << outOfReach->Name();
    EXPECT_TRUE(std::find(chain.begin(), chain.end(), outOfReach) == chain.end())
        << outOfReach->Name();
  }
}

TEST_F(WindowKeyboard, TheTutorialsDrawingButtonsStayOutOfTheChain) {
  form.Form1.SetFocus(&form.BtVisFormler);
  keys.Press(Key::Space);
  window.clock.Advance(2000);
  ASSERT_TRUE(form.BtTilbage.Shown());
  ExpectTheChainIsWhatAUserCanReach(form.Form1);
  const auto chain = platform::TabChain(form.Form1);
  EXPECT_TRUE(std::find(chain.begin(), chain.end(), &form.BtTilbage) != chain.end());
  for (int curve = 1; curve <= 12; ++curve) {
    const Control& button = form.TutorialCurveButton(curve);
    EXPECT_TRUE(std::find(chain.begin(), chain.end(), &button) == chain.end()) << button.Name();
  }
}

// What a user sees change: the help panel, the value-entry panel, the tone
// count and where the focus is.
struct Seen {
  int helpTopic;
  std::string helpHeading;
  bool entryOpen;
  int entryKind;
  int entryIndex;
  int toneCount;
  std::string focused;
  bool operator==(const Seen&) const = default;
};

Seen SeenOn(const TForm1& form) {
  const Control* focused = form.Form1.Focused();
  return {form.Help.Topic,
          form.LHelp1.Caption(),
          form.PlAngivVaerdi.Shown(),
          form.Entry.Kind,
          form.Entry.Index,
          form.Settings.ToneCount,
          focused != nullptr ? focused->Name() : ""};
}

struct KeyAsClick {
  const char* control;
  Key key;
};

void PrintTo(const KeyAsClick& c, std::ostream* os) {
  *os << KeyName(c.key) << " on " << c.control;
}

class KeysDoWhatClicksDo : public ::testing::TestWithParam<KeyAsClick> {};

TEST_P(KeysDoWhatClicksDo, OnTheFocusedControl) {
  testing::HeadlessForm clicked{"."};
  testing::HeadlessForm keyed{"."};
  Control& target = *clicked.form.Form1.Find(GetParam().control);
  Control& keyTarget = *keyed.form.Form1.Find(GetParam().control);
  const Seen before = SeenOn(clicked.form);

  platform::FocusAndClick(clicked.form.Form1, target);
  ASSERT_TRUE(keyed.form.Form1.SetFocus(&keyTarget));
  platform::Keyboard(keyed.form.Form1).Press(GetParam().key);

  EXPECT_EQ(SeenOn(keyed.form), SeenOn(clicked.form));
  EXPECT_FALSE(SeenOn(keyed.form) == before);
}

INSTANTIATE_TEST_SUITE_P(Window, KeysDoWhatClicksDo,
                         ::testing::Values(KeyAsClick{"BtHelp1", Key::Space},
                                           KeyAsClick{"BtHelp3", Key::Enter},
                                           KeyAsClick{"P3", Key::Enter},
                                           KeyAsClick{"LbSek", Key::Space},
                                           KeyAsClick{"LabelVibratodybde", Key::Enter},
                                           KeyAsClick{"RBToToner", Key::Space}),
                         [](const auto& row) { return CaseName(row.param.control, row.index); });

TEST_F(WindowKeyboard, SpaceOnTheFirstHelpButtonShowsTopicOne) {
  form.Form1.SetFocus(&form.BtHelp1);
  keys.Press(Key::Space);
  EXPECT_EQ(form.Help.Topic, 1);
  ASSERT_NE(FindHelpTopic(kTopicSound), nullptr);
  EXPECT_EQ(form.LHelp1.Caption(), FindHelpTopic(kTopicSound)->heading);
  // Enter is no click on a radio button.
  form.Form1.SetFocus(&form.RBTreToner);
  keys.Press(Key::Enter);
  EXPECT_EQ(form.Settings.ToneCount, 1);
}

struct LevelKey {
  Key key;
  int level;  // of partial 3, which starts at 30 hundredths
};

void PrintTo(const LevelKey& c, std::ostream* os) {
  *os << KeyName(c.key) << " gives level " << c.level;
}

class PartialSliderKeys : public WindowKeyboard, public ::testing::WithParamInterface<LevelKey> {};

// The partial sliders stand upside down (the top is the strongest level),
// but the keys go by the level: Up and Right raise it, Page Up by a tenth.
TEST_P(PartialSliderKeys, ChangeTheLevelAsTheSliderMoves) {
  ASSERT_EQ(form.Settings.PartialLevel[kSineRow][3], 30);
  form.Form1.SetFocus(&form.SB3);
  keys.Press(GetParam().key);
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][3], GetParam().level);
  EXPECT_EQ(form.SB3.Position(), 100 - GetParam().level);
  EXPECT_EQ(form.P3.Caption(), LevelText(GetParam().level, "."));
}

INSTANTIATE_TEST_SUITE_P(Window, PartialSliderKeys,
                         ::testing::Values(LevelKey{Key::Up, 31}, LevelKey{Key::Down, 29},
                                           LevelKey{Key::Left, 29}, LevelKey{Key::Right, 31},
                                           LevelKey{Key::PageUp, 40}, LevelKey{Key::PageDown, 20},
                                           LevelKey{Key::Home, 0}, LevelKey{Key::End, 100},
                                           LevelKey{Key::Space, 30}, LevelKey{Key::Enter, 30}),
                         [](const auto& row) {
                           return CaseName("Level" + std::to_string(row.param.level), row.index);
                         });

TEST_F(WindowKeyboard, PageKeysTakeTheBarsLargeStepAndStopAtItsEnds) {
  form.Form1.SetFocus(&form.SBVol);
  keys.Press(Key::PageUp);
  EXPECT_EQ(form.Settings.Volume, 100);
  keys.Press(Key::PageDown);
  keys.Press(Key::PageDown);
  EXPECT_EQ(form.Settings.Volume, 80);
  keys.Press(Key::Home);
  EXPECT_EQ(form.Settings.Volume, 1);
  keys.Press(Key::Left);
  EXPECT_EQ(form.SBVol.Position(), 1);
}

struct ValueKey {
  const char* bar;
  Key key;
  int position;  // from the start values
};

void PrintTo(const ValueKey& c, std::ostream* os) {
  *os << KeyName(c.key) << " on " << c.bar << " gives position " << c.position;
}

class ValueKeys : public WindowKeyboard, public ::testing::WithParamInterface<ValueKey> {};

// On every slider Up, Right and Page Up raise the value the window shows,
// Home gives the lowest and End the highest; Page Up and Page Down go by a
// tenth of the unit's natural range: 10 Hz, a tenth of a level.
TEST_P(ValueKeys, GoByTheValueShown) {
  auto* bar = dynamic_cast<platform::ScrollBar*>(form.Form1.Find(GetParam().bar));
  ASSERT_NE(bar, nullptr);
  if (std::string(GetParam().bar).rfind("SbSinCos", 0) == 0) {
    form.Button2.UserClick();  // the extended model shows its sliders
  }
  ASSERT_TRUE(form.Form1.SetFocus(bar));
  keys.Press(GetParam().key);
  EXPECT_EQ(bar->Position(), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Window, ValueKeys,
    ::testing::Values(
        ValueKey{"SBToneEn", Key::Up, 4401}, ValueKey{"SBToneEn", Key::Right, 4401},
        ValueKey{"SBToneEn", Key::Down, 4399}, ValueKey{"SBToneEn", Key::PageUp, 4500},
        ValueKey{"SBToneEn", Key::PageDown, 4300}, ValueKey{"SBToneEn", Key::Home, 0},
        ValueKey{"SBToneEn", Key::End, 17600}, ValueKey{"SBVibratoDybde", Key::PageUp, 100},
        ValueKey{"SBVibratoFrekvens", Key::PageUp, 10}, ValueKey{"SBLength", Key::PageDown, 2400},
        // A sine part's slider: position -50 is the level 0.5.
        ValueKey{"SbSinCos12", Key::Up, -51}, ValueKey{"SbSinCos12", Key::PageDown, -40},
        ValueKey{"SbSinCos12", Key::Home, 100}, ValueKey{"SbSinCos12", Key::End, -100}),
    [](const auto& row) {
      return CaseName(
          std::string(row.param.bar) + "To" + std::to_string(row.param.position + 100000),
          row.index);
    });

// A click in the trough keeps the written page step.
TEST_F(WindowKeyboard, TheKeysPageStepLeavesTheTroughsStep) {
  EXPECT_EQ(form.SBToneEn.LargeChange(), 1);
  EXPECT_EQ(form.SBToneEn.KeyPageChange(), 100);
  EXPECT_EQ(form.SB1.LargeChange(), 1);
  EXPECT_EQ(form.SB1.KeyPageChange(), 10);
  EXPECT_EQ(form.SBVol.KeyPageChange(), form.SBVol.LargeChange());
}

// The choice lock, as the value-entry panel and the play sequence apply it.
TEST_F(WindowKeyboard, ALockedControlTakesNoKeyAndLeavesTheChain) {
  form.Form1.SetFocus(&form.SBVol);
  form.Choices.Take();
  keys.Press(Key::Home);
  EXPECT_EQ(form.SBVol.Position(), 100);
  ASSERT_TRUE(form.BtHelp1.Shown());
  const auto chain = platform::TabChain(form.Form1);
  for (const Control* locked : std::vector<const Control*>{&form.SBVol, &form.BtHelp1}) {
    EXPECT_TRUE(std::find(chain.begin(), chain.end(), locked) == chain.end()) << locked->Name();
  }
  // The next control after the volume bar that the lock leaves alone.
  keys.Press(Key::Tab);
  EXPECT_EQ(FocusedName(), "SB1");

  // A control that had the focus before the lock gets no click from it.
  testing::HeadlessForm other{"."};
  ASSERT_TRUE(other.form.Form1.SetFocus(&other.form.BtHelp1));
  other.form.Choices.Take();
  platform::Keyboard(other.form.Form1).Press(Key::Space);
  EXPECT_EQ(other.form.Help.Topic, 0);
}

}  // namespace
}  // namespace klangvirke
