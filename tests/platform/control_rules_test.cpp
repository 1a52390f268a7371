// The rules of the control layer that the window relies on, each once.
#include <gtest/gtest.h>

#include "platform/control_table.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace klangvirke::platform {
namespace {

// A small window in which the effect of a parent can be told from that of a sibling: two radio
// buttons share the window, a third sits in a group of its own, and the bar and the push button
// share another group. Each control takes its parent's address, so parents are declared before
// their children.
class ControlRules : public ::testing::Test {
 protected:
  Window window{"Form1"};
  GroupBox group{"Group", &window};
  ScrollBar bar{"Bar", &group, false};
  RadioButton first{"First", &window};
  RadioButton second{"Second", &window};
  GroupBox other{"Other", &window};
  RadioButton elsewhere{"Elsewhere", &other};
  PushButton button{"Button", &group};
  int changes = 0;
  int firstClicks = 0;
  int secondClicks = 0;
  int buttonClicks = 0;

  void SetUp() override {
    // The range is set before the handler is attached, so nothing it does to the position can
    // reach the counter.
    bar.SetRange(0, 100);
    bar.OnChange = [this] { ++changes; };
    first.OnClick = [this] { ++firstClicks; };
    second.OnClick = [this] { ++secondClicks; };
    button.OnClick = [this] { ++buttonClicks; };
  }
};

TEST_F(ControlRules, ScrollBarClampsAndRunsItsHandlerOnlyOnARealChange) {
  bar.SetEnabled(false);
  bar.SetPosition(250);
  EXPECT_EQ(bar.Position(), 100);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(bar.Enabled());  // a change from code enables the bar
  bar.SetPosition(100);
  // The comparison must use the clamped value: 180 becomes 100, where the bar already stands.
  // Comparing the raw 180 would count a change.
  bar.SetPosition(180);  // clamps to the same value
  EXPECT_EQ(changes, 1);
  bar.SetPosition(-5);
  EXPECT_EQ(bar.Position(), 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(ControlRules, CheckingARadioButtonUnchecksItsSiblingsAndRunsItsClick) {
  // Checked first, so that both later checks in the window have a chance to disturb it.
  elsewhere.SetChecked(true);
  first.SetChecked(true);
  EXPECT_EQ(firstClicks, 1);
  second.SetChecked(true);
  EXPECT_FALSE(first.Checked());
  EXPECT_TRUE(second.Checked());
  EXPECT_TRUE(elsewhere.Checked());  // another parent's buttons are not touched
  EXPECT_EQ(secondClicks, 1);
  second.SetChecked(true);   // already checked
  second.UserClick();        // a click on a checked one
  second.SetChecked(false);  // unchecking runs nothing either
  EXPECT_EQ(secondClicks, 1);
  // First is unchecked here, so a click would check it if it were enabled.
  first.SetEnabled(false);
  first.UserClick();
  EXPECT_FALSE(first.Checked());
  // Still the one click from the start: neither losing its check to second nor the click while
  // disabled ran the handler.
  EXPECT_EQ(firstClicks, 1);
}

TEST_F(ControlRules, HiddenOrDisabledControlsTakeNoUserInput) {
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"button hidden", [this] { button.SetVisible(false); }},
      {"button disabled", [this] { button.SetEnabled(false); }},
      {"group hidden", [this] { group.SetVisible(false); }},
      {"group disabled", [this] { group.SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    // All four flags are restored before each case, so only the state set by make can block the
    // input.
    button.SetVisible(true);
    button.SetEnabled(true);
    group.SetVisible(true);
    group.SetEnabled(true);
    c.make();
    const int position = bar.Position();
    button.UserClick();
    // A search from the end limited to index 0 is a prefix test. Only the group cases can block
    // the bar, since the others change the button alone.
    if (std::string(c.name).rfind("group", 0) == 0) {
      bar.UserScroll(position + 10);
      EXPECT_EQ(bar.Position(), position) << c.name;
    }
    // The counter is not reset between cases, so a click that got through would fail the later
    // cases too.
    EXPECT_EQ(buttonClicks, 0) << c.name;
  }
  group.SetVisible(true);
  group.SetEnabled(true);
  button.SetVisible(true);
  button.SetEnabled(true);
  // Shows that the handler works once everything is restored; otherwise the zeros above would
  // prove nothing.
  button.UserClick();
  EXPECT_EQ(buttonClicks, 1);
}

TEST_F(ControlRules, AControlInAHiddenGroupKeepsItsStateButIsNotShown) {
  group.SetVisible(false);
  EXPECT_TRUE(bar.Visible());
  // Visible is the control's own flag, while Shown also depends on its parents. Hiding the group
  // leaves the flags of its children alone, so they come back as they were.
  EXPECT_FALSE(bar.Shown());
  group.SetVisible(true);
  EXPECT_TRUE(bar.Shown());
}

TEST(ControlTable, AnEntryNotYetFilledDoesNothing) {
  Window window{"Form1"};
  Panel panel{"P1", &window};
  ControlTable<Panel, 12> table;
  int reached = 0;
  table.With(1, [&](Panel&) { ++reached; });
  EXPECT_EQ(table[1], nullptr);
  // Entries run from 1 to 12, so 0 and 13 lie just outside at either end and must give null rather
  // than reach past the table.
  EXPECT_EQ(table[0], nullptr);
  EXPECT_EQ(table[13], nullptr);
  table.Fill(1, &panel);
  table.With(1, [&](Panel& p) { p.SetCaption("x"), ++reached; });
  // Counts both calls of With, so 1 means that the call on the empty entry was skipped.
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(panel.Caption(), "x");
}

TEST(Window, KeepsEveryControlInCreationOrderAndFindsThemByName) {
  Window window{"Form1"};
  GroupBox group{"Group", &window};
  Label inner{"Inner", &group};
  PushButton after{"After", &window};
  ASSERT_EQ(window.AllControls().size(), 3u);
  EXPECT_EQ(window.AllControls()[0], &group);
  EXPECT_EQ(window.AllControls()[1], &inner);
  EXPECT_EQ(window.AllControls()[2], &after);
  EXPECT_EQ(window.Find("Inner"), &inner);
  EXPECT_EQ(window.Find("Nothing"), nullptr);
}

// Controls made by several owners take the order the window is designed in,
// in the window's list and among each parent's children; an order that
// leaves a control out or names one twice changes nothing.
TEST(Window, RestacksIntoTheDesignedOrderOnlyWhenTheOrderIsWhole) {
  Window window{"Form1"};
  GroupBox group{"Group", &window};
  PushButton late{"Late", &group};
  Label early{"Early", &window};
  Label first{"First", &group};
  // A copy, so the refused orders can be compared with the list as it was.
  const std::vector<Control*> made = window.AllControls();

  // Leaves out late.
  EXPECT_FALSE(window.Restack({&early, &group, &first}));
  // Has the right length but names first twice, so comparing sizes alone would let it through.
  EXPECT_FALSE(window.Restack({&early, &group, &first, &first}));
  EXPECT_EQ(window.AllControls(), made);
  EXPECT_EQ(group.Children(), (std::vector<Control*>{&late, &first}));

  ASSERT_TRUE(window.Restack({&early, &group, &first, &late}));
  EXPECT_EQ(window.AllControls(), (std::vector<Control*>{&early, &group, &first, &late}));
  // The one flat order is split by parent: each list of children keeps its own members and takes
  // their relative order from it.
  EXPECT_EQ(window.Children(), (std::vector<Control*>{&early, &group}));
  EXPECT_EQ(group.Children(), (std::vector<Control*>{&first, &late}));
}

}  // namespace
}  // namespace klangvirke::platform
