// The headless keyboard on a small window of its own: focus order, keys on
// each kind of control, and the whole-text selection of Ctrl+A.
#include "platform/headless/keyboard.h"
#include "support/param_names.h"

#include <gtest/gtest.h>

#include <memory>

namespace klangvirke::platform {
namespace {

// Drives a headless window by key presses, typed text and clicks, and checks the focus, the
// control states and the handler counts that result. Key names are looked up first, without regard
// to case but with no tolerance for stray blanks. The remaining tests share one fixture, whose
// Keyboard acts on whichever control the window has in focus, so most of them set the focus before
// pressing anything. Tab, Ctrl+A and typing also depend on a text selection that lasts from one
// press to the next.
TEST(KeyNames, AreReadIgnoringCase) {
  EXPECT_EQ(KeyNamed("Enter"), Key::Enter);
  EXPECT_EQ(KeyNamed("ESCAPE"), Key::Escape);
  EXPECT_EQ(KeyNamed("pageup"), Key::PageUp);
  EXPECT_EQ(KeyNamed("ctrl+a"), Key::SelectAll);
  EXPECT_EQ(KeyNamed("shift+tab"), Key::ShiftTab);
  EXPECT_FALSE(KeyNamed("Ctrl"));
  EXPECT_FALSE(KeyNamed("Enter "));
  EXPECT_FALSE(KeyNamed(""));
}

// Controls in creation order, one below the other so that this is also
// their reading order: a label, a button, a panel without a click, a
// clickable panel, a hidden button, an edit, a disabled scroll bar, a check
// box, a radio button, a scroll bar and a hidden group with a button.
class KeyboardTest : public testing::Test {
 protected:
  void SetUp() override {
    window.SetBounds(0, 0, 200, 400);
    int top = 0;
    // Each control is 20 high and starts 25 below the one before, so none overlap. Even a twelfth
    // would end at 295, inside the window's height of 400.
    for (Control* control : window.AllControls()) {
      control->SetBounds(0, top, 100, 20);
      top += 25;
    }
    // The click handler is what makes this panel a stop for Tab and a target for Enter and Space;
    // the plain panel gets none and is passed over.
    value.OnClick = [this] { ++valueClicks; };
    go.OnClick = [this] { ++goClicks; };
    hiddenButton.SetVisible(false);
    hiddenGroup.SetVisible(false);
    disabledBar.SetEnabled(false);
    edit.OnEnter = [this] { ++enters; };
    bar.SetRange(0, 100);
    bar.SetSteps(1, 10);
    // The middle leaves room for a large step of 10 either way, so a key that moves the bar
    // wrongly isn't hidden by an end stop.
    bar.SetPosition(50);
  }

  // The window has to come before the controls, which take its address when they are constructed,
  // and members are destroyed in reverse order. The hidden group precedes its button for the same
  // reason.
  Window window{"W"};
  Label label{"Label", &window};
  PushButton go{"Go", &window};
  Panel plain{"Plain", &window};
  Panel value{"Value", &window};
  PushButton hiddenButton{"Hidden", &window};
  Edit edit{"Edit", &window};
  ScrollBar disabledBar{"Disabled", &window, false};
  CheckBox check{"Check", &window};
  RadioButton radio{"Radio", &window};
  ScrollBar bar{"Bar", &window, true};
  GroupBox hiddenGroup{"Group", &window};
  PushButton inHiddenGroup{"InGroup", &hiddenGroup};
  Keyboard keys{window};
  int goClicks = 0;
  int valueClicks = 0;
  int enters = 0;
};

TEST_F(KeyboardTest, TabVisitsWhatTakesFocusInReadingOrderAndWraps) {
  std::vector<std::string> visited;
  // Six controls take the focus, so the seventh press shows the wrap back to Go. The label, the
  // plain panel, the hidden button, the disabled bar and the button in the hidden group are
  // skipped.
  for (int i = 0; i < 7; ++i) {
    keys.Press(Key::Tab);
    ASSERT_NE(window.Focused(), nullptr);
    visited.push_back(window.Focused()->Name());
  }
  EXPECT_EQ(visited,
            (std::vector<std::string>{"Go", "Value", "Edit", "Check", "Radio", "Bar", "Go"}));
}

TEST_F(KeyboardTest, ShiftTabGoesBackwards) {
  // With nothing focused yet, going backwards starts at the last stop, the bar.
  keys.Press(Key::ShiftTab);
  ASSERT_NE(window.Focused(), nullptr);
  EXPECT_EQ(window.Focused()->Name(), "Bar");
  window.SetFocus(&edit);
  keys.Press(Key::ShiftTab);
  // The hidden button lies between the edit and this panel and is stepped over in this direction
  // too.
  EXPECT_EQ(window.Focused()->Name(), "Value");
}

TEST_F(KeyboardTest, EnterAndSpaceClickButtonsAndClickablePanels) {
  window.SetFocus(&go);
  keys.Press(Key::Enter);
  keys.Press(Key::Space);
  keys.Press(Key::Escape);
  keys.Press(Key::Down);
  // Four keys were pressed, but only Enter and Space count as clicks; Escape and Down leave the
  // button alone.
  EXPECT_EQ(goClicks, 2);
  window.SetFocus(&value);
  keys.Press(Key::Space);
  EXPECT_EQ(valueClicks, 1);
}

TEST_F(KeyboardTest, AFocusedButtonThatWasHiddenSinceTakesNoKeys) {
  window.SetFocus(&go);
  // The button was visible when it got the focus, so a check made only at focusing time would miss
  // this. Visibility has to be judged when the key arrives.
  go.SetVisible(false);
  keys.Press(Key::Enter);
  EXPECT_EQ(goClicks, 0);
}

TEST_F(KeyboardTest, SpaceTogglesTheCheckBoxAndChecksTheRadioButtonButEnterDoesNot) {
  window.SetFocus(&check);
  keys.Press(Key::Enter);
  EXPECT_FALSE(check.Checked());
  keys.Press(Key::Space);
  EXPECT_TRUE(check.Checked());
  keys.Press(Key::Space);
  EXPECT_FALSE(check.Checked());
  window.SetFocus(&radio);
  keys.Press(Key::Space);
  EXPECT_TRUE(radio.Checked());
}

// One key and the position it should leave. The fixture is built anew for each case, so every move
// starts from 50.
struct BarKey {
  Key key;
  int expected;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const BarKey& c, std::ostream* os) {
  *os << "key " << static_cast<int>(c.key) << " to " << c.expected;
}

// KeyboardTest is already a testing::Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class ScrollBarKeys : public KeyboardTest, public testing::WithParamInterface<BarKey> {};

TEST_P(ScrollBarKeys, MoveTheFocusedBar) {
  window.SetFocus(&bar);
  keys.Press(GetParam().key);
  EXPECT_EQ(bar.Position(), GetParam().expected);
}

// Up, Right and Page Up raise the position; Down, Left and Page Down lower it. Enter and Space
// expect 50, which means no move. Several rows expect the same number, so the row index goes into
// the name as well.
INSTANTIATE_TEST_SUITE_P(Steps, ScrollBarKeys,
                         testing::Values(BarKey{Key::Left, 49}, BarKey{Key::Up, 51},
                                         BarKey{Key::Right, 51}, BarKey{Key::Down, 49},
                                         BarKey{Key::PageUp, 60}, BarKey{Key::PageDown, 40},
                                         BarKey{Key::Home, 0}, BarKey{Key::End, 100},
                                         BarKey{Key::Enter, 50}, BarKey{Key::Space, 50}),
                         [](const auto& row) {
                           return CaseName("To" + std::to_string(row.param.expected), row.index);
                         });

TEST_F(KeyboardTest, ScrollBarStepsStopAtTheEnds) {
  window.SetFocus(&bar);
  bar.SetPosition(95);
  // 95 plus the large step of 10 would be 105, and the bar stops at 100. Below, 3 minus 10 stops
  // at 0.
  keys.Press(Key::PageUp);
  EXPECT_EQ(bar.Position(), 100);
  bar.SetPosition(3);
  keys.Press(Key::PageDown);
  EXPECT_EQ(bar.Position(), 0);
}

TEST_F(KeyboardTest, EnterOnTheEditRunsItsEnterHandler) {
  window.SetFocus(&edit);
  keys.Press(Key::Enter);
  EXPECT_EQ(enters, 1);
}

TEST_F(KeyboardTest, TypingAppendsAndBackspaceRemovesOneCharacter) {
  edit.SetText("0.");
  // Setting the focus directly selects nothing, so typing appends. Arriving by Tab selects the
  // text instead.
  window.SetFocus(&edit);
  keys.Type("5");
  EXPECT_EQ(edit.Text(), "0.5");
  keys.Press(Key::Backspace);
  keys.Press(Key::Backspace);
  EXPECT_EQ(edit.Text(), "0");
}

TEST_F(KeyboardTest, CtrlAThenTypeReplacesTheText) {
  edit.SetText("440.0");
  window.SetFocus(&edit);
  keys.Press(Key::SelectAll);
  keys.Type("330");
  EXPECT_EQ(edit.Text(), "330");
  // The selection went with the typing.
  keys.Type("5");
  EXPECT_EQ(edit.Text(), "3305");
}

TEST_F(KeyboardTest, CtrlAThenBackspaceClearsTheText) {
  edit.SetText("440.0");
  window.SetFocus(&edit);
  keys.Press(Key::SelectAll);
  keys.Press(Key::Backspace);
  EXPECT_EQ(edit.Text(), "");
}

TEST_F(KeyboardTest, TheSelectionEndsWithACaretKeyOrAChangedText) {
  edit.SetText("12");
  window.SetFocus(&edit);
  keys.Press(Key::SelectAll);
  // A caret key drops the selection but keeps the text, so the 3 is added to "12" rather than
  // replacing it.
  keys.Press(Key::End);
  keys.Type("3");
  EXPECT_EQ(edit.Text(), "123");

  keys.Press(Key::SelectAll);
  // The selection covered "123". Had it outlived the change, typing 8 would have wiped out the
  // "99".
  edit.SetText("99");  // the program puts an old value back
  keys.Type("8");
  EXPECT_EQ(edit.Text(), "998");
}

TEST_F(KeyboardTest, TabIntoTheEditSelectsItsText) {
  edit.SetText("2500");
  window.SetFocus(&value);
  keys.Press(Key::Tab);
  ASSERT_EQ(window.Focused(), &edit);
  keys.Type("3000");
  EXPECT_EQ(edit.Text(), "3000");
}

// Two situations are covered: no focus at all, then the focus on a button. The edit's text must
// survive both, and Backspace as well.
TEST_F(KeyboardTest, TypingWithoutAFocusedEditChangesNothing) {
  edit.SetText("1");
  keys.Type("2");
  window.SetFocus(&go);
  keys.Type("3");
  keys.Press(Key::Backspace);
  EXPECT_EQ(edit.Text(), "1");
}

TEST_F(KeyboardTest, AClickGivesTheFocusFirstWhereItCanBeTaken) {
  int focusedWhenClicked = 0;
  // The handler counts only if the button already has the focus while it runs, which pins the
  // order: focus first, then click.
  go.OnClick = [&] { focusedWhenClicked += window.Focused() == &go ? 1 : 0; };
  FocusAndClick(window, go);
  EXPECT_EQ(focusedWhenClicked, 1);

  FocusAndClick(window, edit);
  EXPECT_EQ(window.Focused(), &edit);

  // A plain panel, a label and a hidden control leave the focus where it is.
  FocusAndClick(window, plain);
  FocusAndClick(window, label);
  // This button isn't hidden itself; its group is. That has to be enough to keep the focus away
  // from it.
  FocusAndClick(window, inHiddenGroup);
  EXPECT_EQ(window.Focused(), &edit);
}

TEST_F(KeyboardTest, AClickOnAHiddenOrDisabledControlDoesNothing) {
  // Both hidden buttons get a counting handler, so that a click wrongly passed on would show in
  // goClicks.
  hiddenButton.OnClick = [this] { ++goClicks; };
  inHiddenGroup.OnClick = [this] { ++goClicks; };
  go.SetEnabled(false);
  FocusAndClick(window, hiddenButton);
  FocusAndClick(window, inHiddenGroup);
  FocusAndClick(window, go);
  EXPECT_EQ(goClicks, 0);
  // Nothing had the focus beforehand, and a refused click must not hand it over either.
  EXPECT_EQ(window.Focused(), nullptr);
}

}  // namespace
}  // namespace klangvirke::platform
