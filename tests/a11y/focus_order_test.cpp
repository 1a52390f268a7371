// The reading order and the Tab chain on a small window of its own.
#include "platform/focus_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"

namespace klangvirke::platform {
namespace {

std::vector<std::string> NamesOf(const std::vector<Control*>& controls) {
  std::vector<std::string> names;
  for (const Control* control : controls) {
    names.push_back(control->Name());
  }
  return names;
}

// A 200 x 150 client area. Created in this order, but read as
//   line 1: left (10,10), lower (60,15: begins above left's bottom edge),
//           right (150,12);
//   line 2: the group (10,40) with its own lines, g2 (5,10) before g1
//           (45,10), then under (5,40); beside (150,45) to its right;
//   line 3: value (10,100), a clickable panel, and plain (80,100), a
//           panel that answers no click.
// Out of the Tab chain: plain and the label, hidden (behind value in line
// 3), disabled (120,100), covered (10,125) lying under cover, and far
// (150,160) below the client area.
class FocusOrder : public testing::Test {
 protected:
  void SetUp() override {
    window.SetBounds(0, 0, 200 + 2 * Window::kFrame,
                     150 + 2 * Window::kFrame + Window::kCaptionBar);
    right.SetBounds(150, 12, 40, 20);
    left.SetBounds(10, 10, 40, 20);
    lower.SetBounds(60, 15, 40, 20);
    group.SetBounds(10, 40, 120, 55);
    g1.SetBounds(45, 10, 30, 20);
    g2.SetBounds(5, 10, 30, 20);
    under.SetBounds(5, 40, 30, 10);
    beside.SetBounds(150, 45, 40, 20);
    value.SetBounds(10, 100, 30, 17);
    value.OnClick = [] {};
    plain.SetBounds(80, 100, 30, 17);
    label.SetBounds(60, 100, 0, 0);
    hidden.SetBounds(45, 100, 30, 17);
    hidden.SetVisible(false);
    disabled.SetBounds(120, 100, 30, 17);
    disabled.SetEnabled(false);
    covered.SetBounds(10, 125, 40, 20);
    cover.SetBounds(10, 125, 40, 20);
    far.SetBounds(150, 160, 40, 20);
  }

  Window window{"W"};
  PushButton right{"Right", &window};
  PushButton left{"Left", &window};
  GroupBox group{"Group", &window};
  ScrollBar g1{"G1", &group, false};
  RadioButton g2{"G2", &group};
  CheckBox under{"Under", &group};
  PushButton beside{"Beside", &window};
  PushButton lower{"Lower", &window};
  Panel value{"Value", &window};
  Panel plain{"Plain", &window};
  Label label{"Label", &window};
  PushButton hidden{"Hidden", &window};
  PushButton disabled{"Disabled", &window};
  PushButton covered{"Covered", &window};
  Panel cover{"Cover", &window};
  PushButton far{"Far", &window};
  Timer timer{"Timer", &window};
};

TEST_F(FocusOrder, ReadingOrderGoesLineByLineAndLeftToRightWithChildrenAfterTheirParent) {
  EXPECT_EQ(
      NamesOf(ReadingOrder(window)),
      (std::vector<std::string>{"Left", "Lower", "Right", "Group", "G2", "G1", "Under", "Beside",
                                "Value", "Label", "Plain", "Disabled", "Covered", "Cover", "Far"}));
}

TEST_F(FocusOrder, TheChainHoldsWhatTakesFocusAndCanBeReached) {
  EXPECT_EQ(
      NamesOf(TabChain(window)),
      (std::vector<std::string>{"Left", "Lower", "Right", "G2", "G1", "Under", "Beside", "Value"}));
}

TEST_F(FocusOrder, TheChainFollowsTheControlsState) {
  group.SetVisible(false);
  plain.OnClick = [] {};
  disabled.SetEnabled(true);
  cover.SetVisible(false);
  EXPECT_EQ(NamesOf(TabChain(window)),
            (std::vector<std::string>{"Left", "Lower", "Right", "Beside", "Value", "Plain",
                                      "Disabled", "Covered"}));
}

TEST_F(FocusOrder, TabGoesToTheNextInTheChainAndWrapsRound) {
  struct Step {
    const Control* from;
    bool forward;
    const Control* expected;
  };
  const Step steps[] = {
      {nullptr, true, &left},  {nullptr, false, &value},  {&left, true, &lower},
      {&right, true, &g2},     {&under, true, &beside},   {&value, true, &left},
      {&left, false, &value},  {&g2, false, &right},      {&plain, true, &left},
      {&label, false, &value}, {&covered, false, &value},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(NextInTabChain(window, step.from, step.forward), step.expected)
        << (step.from != nullptr ? step.from->Name() : "none") << (step.forward ? " +" : " -");
  }
}

// A control hidden while it had the focus keeps its place: Tab goes on
// from there.
TEST_F(FocusOrder, TabFromAHiddenControlGoesOnFromWhereItStands) {
  EXPECT_EQ(NextInTabChain(window, &hidden, true), &left);
  EXPECT_EQ(NextInTabChain(window, &hidden, false), &value);
  lower.SetVisible(false);
  EXPECT_EQ(NextInTabChain(window, &lower, true), &right);
  EXPECT_EQ(NextInTabChain(window, &lower, false), &left);
  group.SetVisible(false);
  EXPECT_EQ(NextInTabChain(window, &g1, true), &beside);
  EXPECT_EQ(NextInTabChain(window, &g1, false), &right);
}

TEST_F(FocusOrder, AnEmptyChainGivesNoControl) {
  window.SetEnabled(false);
  EXPECT_TRUE(TabChain(window).empty());
  EXPECT_EQ(NextInTabChain(window, nullptr, true), nullptr);
  EXPECT_EQ(NextInTabChain(window, &left, false), nullptr);
}

// Rows of a slider and a value panel beside a tall group, as the tone rows
// stand beside the group of start times: each row is a line of its own.
TEST(ReadingLines, AGroupBesideRowsDoesNotMergeThem) {
  Window window{"W"};
  window.SetBounds(0, 0, 300 + 2 * Window::kFrame, 200 + 2 * Window::kFrame + Window::kCaptionBar);
  GroupBox starts{"Starts", &window};
  ScrollBar bar1{"Bar1", &window, false};
  ScrollBar bar2{"Bar2", &window, false};
  Panel panel1{"Panel1", &window};
  Panel panel2{"Panel2", &window};
  PushButton inside{"Inside", &starts};
  // A button lying over the group does not bound the line: it stays with
  // the group's line.
  PushButton over{"Over", &window};
  starts.SetBounds(200, 5, 60, 100);
  inside.SetBounds(5, 20, 40, 20);
  bar1.SetBounds(10, 15, 90, 9);
  panel1.SetBounds(110, 10, 50, 17);
  bar2.SetBounds(10, 39, 90, 9);
  panel2.SetBounds(110, 34, 50, 17);
  over.SetBounds(210, 60, 30, 20);
  for (Panel* panel : {&panel1, &panel2}) {
    panel->OnClick = [] {};
  }
  EXPECT_EQ(NamesOf(TabChain(window)),
            (std::vector<std::string>{"Bar1", "Panel1", "Inside", "Bar2", "Panel2", "Over"}));
  // Without a plain control beside it, the group bounds its own line.
  bar1.SetLeft(205);
  panel1.SetVisible(false);
  EXPECT_EQ(NamesOf(TabChain(window)),
            (std::vector<std::string>{"Bar2", "Panel2", "Inside", "Bar1", "Over"}));
}

// Three radio buttons of one parent and one of another: each group is one
// stop of the chain, and the arrows go round within a group only.
class RadioGroups : public testing::Test {
 protected:
  void SetUp() override {
    window.SetBounds(0, 0, 200 + 2 * Window::kFrame,
                     150 + 2 * Window::kFrame + Window::kCaptionBar);
    first.SetBounds(10, 10, 60, 17);
    second.SetBounds(10, 30, 60, 17);
    third.SetBounds(10, 50, 60, 17);
    after.SetBounds(10, 80, 60, 20);
    box.SetBounds(100, 105, 90, 40);
    alone.SetBounds(5, 15, 60, 17);
  }

  Window window{"W"};
  RadioButton third{"Third", &window};  // created first, read last
  RadioButton first{"First", &window};
  RadioButton second{"Second", &window};
  PushButton after{"After", &window};
  GroupBox box{"Box", &window};
  RadioButton alone{"Alone", &box};
};

TEST_F(RadioGroups, AGroupIsOneStopAtItsCheckedButtonOrItsFirst) {
  EXPECT_EQ(NamesOf(TabChain(window)), (std::vector<std::string>{"First", "After", "Alone"}));
  second.SetChecked(true);
  EXPECT_EQ(NamesOf(TabChain(window)), (std::vector<std::string>{"Second", "After", "Alone"}));
  // A checked button that cannot be used leaves the stop to the first one.
  second.SetEnabled(false);
  EXPECT_EQ(NamesOf(TabChain(window)), (std::vector<std::string>{"First", "After", "Alone"}));
}

TEST_F(RadioGroups, ArrowsGoRoundTheUsableButtonsOfTheGroup) {
  struct Step {
    const Control* from;
    bool forward;
    const Control* expected;
  };
  const Step steps[] = {
      {&first, true, &second}, {&second, true, &third}, {&third, true, &first},
      {&first, false, &third}, {&alone, true, &alone},  {&after, true, nullptr},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(NextInRadioGroup(window, *step.from, step.forward), step.expected)
        << step.from->Name() << (step.forward ? " +" : " -");
  }
  second.SetEnabled(false);
  EXPECT_EQ(NextInRadioGroup(window, first, true), &third);
}

TEST_F(RadioGroups, TheFocusGoesToAUsableControlOrTheFirstOfTheChain) {
  EXPECT_FALSE(FocusIsUsable(window));
  FocusOrFirst(window, &after);
  EXPECT_EQ(window.Focused(), &after);
  EXPECT_TRUE(FocusIsUsable(window));
  after.SetVisible(false);
  EXPECT_FALSE(FocusIsUsable(window));
  FocusOrFirst(window, &after);
  EXPECT_EQ(window.Focused(), &first);
  box.SetLeft(500);  // out of the client area: shown, but out of reach
  FocusOrFirst(window, &alone);
  EXPECT_EQ(window.Focused(), &first);
}

TEST(FocusKinds, ControlsThatCanHoldTheFocus) {
  Window window{"W"};
  const PushButton button{"Button", &window};
  const BitmapButton bitmap{"Bitmap", &window};
  const ScrollBar bar{"Bar", &window, true};
  const RadioButton radio{"Radio", &window};
  const CheckBox check{"Check", &window};
  const Edit edit{"Edit", &window};
  Panel clickable{"Clickable", &window};
  clickable.OnClick = [] {};
  const Panel plain{"Plain", &window};
  const Label label{"Label", &window};
  const GroupBox group{"Group", &window};
  const Timer timer{"Timer", &window};
  for (const Control* control :
       std::vector<const Control*>{&button, &bitmap, &bar, &radio, &check, &edit, &clickable}) {
    EXPECT_TRUE(CanHoldFocus(*control)) << control->Name();
    EXPECT_TRUE(TakesFocus(*control)) << control->Name();
  }
  for (const Control* control : std::vector<const Control*>{&plain, &label, &group, &timer}) {
    EXPECT_FALSE(CanHoldFocus(*control)) << control->Name();
  }
  clickable.SetEnabled(false);
  EXPECT_TRUE(CanHoldFocus(clickable));
  EXPECT_FALSE(TakesFocus(clickable));
}

// Controls read with a group they do not belong to stand in its rows where
// they lie over it: a column of choices beside the rows (children of the
// window) and a framed column of values (inside a group of its own) read
// row by row with the group's controls. A group of radio buttons is one
// stop, where its first button stands, at its checked one.
TEST(ReadWith, PutsControlsIntoTheRowsTheyLieBeside) {
  Window window{"W"};
  window.SetBounds(0, 0, 300 + 2 * Window::kFrame, 150 + 2 * Window::kFrame + Window::kCaptionBar);
  GroupBox rows{"Rows", &window};
  rows.SetBounds(60, 0, 200, 100);
  PushButton a1{"A1", &rows};
  PushButton a2{"A2", &rows};
  GroupBox column{"Column", &rows};
  PushButton b1{"B1", &column};
  PushButton b2{"B2", &column};
  RadioButton one{"One", &window};
  RadioButton two{"Two", &window};
  a1.SetBounds(10, 10, 50, 20);
  a2.SetBounds(10, 40, 50, 20);
  column.SetBounds(100, 5, 60, 70);
  b1.SetBounds(5, 5, 40, 20);    // beside a1
  b2.SetBounds(5, 35, 40, 20);   // beside a2
  one.SetBounds(5, 10, 50, 20);  // left of the group, on a1's row
  two.SetBounds(5, 40, 50, 20);
  two.SetChecked(true);
  // Read among their own parents, the column comes whole after a1.
  EXPECT_EQ(NamesOf(TabChain(window)), (std::vector<std::string>{"Two", "A1", "B1", "B2", "A2"}));
  for (Control* beside : std::initializer_list<Control*>{&one, &two, &b1, &b2}) {
    beside->SetReadWith(&rows);
  }
  EXPECT_EQ(NamesOf(TabChain(window)), (std::vector<std::string>{"Two", "A1", "B1", "A2", "B2"}));
  EXPECT_EQ(NextInTabChain(window, &two, true), &a1);
  EXPECT_EQ(NextInTabChain(window, &a1, false), &two);
  EXPECT_EQ(NextInTabChain(window, &one, true), &a1);  // a button stands for its group
  EXPECT_EQ(NextInTabChain(window, &b2, true), &two);  // round again
}

}  // namespace
}  // namespace klangvirke::platform
