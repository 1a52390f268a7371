// The keyboard conventions of desktop toolkits on the whole window, on the
// headless back end: Escape leaves the value entry, the entry's text is
// selected so that typing replaces it, a group of radio buttons is one Tab
// stop whose choice the arrow keys move, and Tab goes line by line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/focus_order.h"
#include "platform/headless/keyboard.h"
#include "tests/support/headless_form.h"

namespace klangvirke {
namespace {

using platform::Control;
using platform::Key;

class KeyboardConventions : public ::testing::Test {
 protected:
  std::string FocusedName() const {
    const Control* focused = form.Form1.Focused();
    return focused != nullptr ? focused->Name() : "";
  }

  void Open(Control& valuePanel) {
    form.Form1.SetFocus(&valuePanel);
    keys.Press(Key::Enter);
    ASSERT_TRUE(form.PlAngivVaerdi.Shown()) << valuePanel.Name();
  }

  testing::HeadlessForm window{"."};
  TForm1& form = window.form;
  platform::Keyboard keys{form.Form1};
};

TEST_F(KeyboardConventions, EscapeClosesTheEntryWithoutStoring) {
  Open(form.LbSek);
  keys.Type("1000");
  keys.Press(Key::Escape);
  EXPECT_FALSE(form.PlAngivVaerdi.Shown());
  EXPECT_EQ(form.Settings.ToneLength, 2500);
  EXPECT_EQ(form.LbSek.Caption(), "2500");
  EXPECT_TRUE(form.Button1.Enabled());  // the lock is released
  EXPECT_EQ(form.Entry.Kind, 1);        // the model shown
  EXPECT_TRUE(window.messages.Shown().empty());

  // In the extended model the curve groups come back, as after a value.
  form.Button2Click();
  const int sine3 = form.SbSinCos13.Position();
  Open(form.PSinCos13);
  EXPECT_FALSE(form.GbIndhyldning.Visible());
  keys.Type("50");
  keys.Press(Key::Escape);
  EXPECT_EQ(form.SbSinCos13.Position(), sine3);
  EXPECT_TRUE(form.GbIndhyldning.Visible());
  EXPECT_EQ(form.Entry.Kind, 2);
  EXPECT_EQ(FocusedName(), "PSinCos13");

  // Escape anywhere else does nothing.
  keys.Press(Key::Escape);
  EXPECT_FALSE(form.PlAngivVaerdi.Shown());
  EXPECT_EQ(FocusedName(), "PSinCos13");
}

TEST_F(KeyboardConventions, TypingReplacesTheTextTheEntryOpensWith) {
  Open(form.P7);  // level 0
  EXPECT_TRUE(form.EdNySinCos.WholeTextSelected());
  keys.Type("75");
  EXPECT_EQ(form.EdNySinCos.Text(), "75");
  keys.Press(Key::Enter);
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][7], 75);

  // A rejected value is put back selected, ready to be typed over.
  Open(form.LbSek);
  keys.Type("x");
  keys.Press(Key::Enter);
  ASSERT_EQ(window.messages.Shown(), std::vector<std::string>{"Ulovligt valg"});
  EXPECT_EQ(form.EdNySinCos.Text(), "2500");
  EXPECT_TRUE(form.EdNySinCos.WholeTextSelected());
  keys.Type("300");
  keys.Press(Key::Enter);
  EXPECT_EQ(form.Settings.ToneLength, 300);

  // A caret key ends the selection: typing then goes to the end.
  Open(form.LbSek);
  keys.Press(Key::End);
  keys.Type("0");
  EXPECT_EQ(form.EdNySinCos.Text(), "3000");
}

TEST_F(KeyboardConventions, ArrowsMoveTheToneCountAndTabLeavesTheGroup) {
  form.Form1.SetFocus(&form.RBEnToner);
  keys.Press(Key::Down);
  EXPECT_EQ(FocusedName(), "RBToToner");
  EXPECT_EQ(form.Settings.ToneCount, 2);
  EXPECT_TRUE(form.RBToToner.Checked());
  EXPECT_FALSE(form.RBEnToner.Checked());
  keys.Press(Key::Right);
  EXPECT_EQ(form.Settings.ToneCount, 3);
  keys.Press(Key::Up);
  keys.Press(Key::Left);
  EXPECT_EQ(FocusedName(), "RBEnToner");
  EXPECT_EQ(form.Settings.ToneCount, 1);
  keys.Press(Key::Up);  // round to the last
  EXPECT_EQ(FocusedName(), "RBFireToner");
  EXPECT_EQ(form.Settings.ToneCount, 4);

  // The group is one stop, where its first button stands: before tone 1.
  keys.Press(Key::Tab);
  EXPECT_EQ(FocusedName(), "SBToneEn");
  keys.Press(Key::ShiftTab);
  EXPECT_EQ(FocusedName(), "RBFireToner");
  keys.Press(Key::ShiftTab);
  EXPECT_EQ(FocusedName(), "LbSek");

  // The lock holds against the arrows as against a click.
  form.Choices.Take();
  form.Form1.SetFocus(&form.RBFireToner);
  keys.Press(Key::Down);
  EXPECT_EQ(form.Settings.ToneCount, 4);
}

// Row by row: the tone count beside the rows, then each tone's slider,
// value and start time; Shift+Tab walks the same way back.
TEST_F(KeyboardConventions, WithTwoToFourTonesTabGoesToneByTone) {
  struct Rows {
    platform::RadioButton& count;
    std::vector<std::string> visited;
  };
  const Rows cases[] = {
      {form.RBToToner,
       {"RBToToner", "SBToneEn", "LblToneEn", "BtHelp2", "SBToneTo", "LblToneTo", "PForsinkelse2",
        "BtHelp3"}},
      {form.RBFireToner,
       {"RBFireToner", "SBToneEn", "LblToneEn", "BtHelp2", "SBToneTo", "LblToneTo", "PForsinkelse2",
        "SBToneTre", "LblToneTre", "PForsinkelse3", "SBToneFire", "LblToneFire", "PForsinkelse4",
        "BtHelp3"}},
  };
  for (const Rows& rows : cases) {
    rows.count.SetChecked(true);
    form.Form1.SetFocus(&form.LbSek);
    std::vector<std::string> visited;
    for (std::size_t i = 0; i < rows.visited.size(); ++i) {
      keys.Press(Key::Tab);
      visited.push_back(FocusedName());
    }
    EXPECT_EQ(visited, rows.visited) << rows.count.Name();
    std::vector<std::string> back;
    for (std::size_t i = 0; i < rows.visited.size(); ++i) {
      back.insert(back.begin(), FocusedName());
      keys.Press(Key::ShiftTab);
    }
    EXPECT_EQ(back, rows.visited) << rows.count.Name();
    EXPECT_EQ(FocusedName(), "LbSek");
  }
}

}  // namespace
}  // namespace klangvirke
