// The real window driven by Qt key events: Tab follows the same chain as
// the headless keyboard, and keys on the widgets reach the model's
// operations under its rules. The focus shows on every kind that takes it.
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <string>
#include <vector>

#include "help/help_topics.h"
#include "platform/focus_order.h"
#include "tests/a11y/qt_window.h"

namespace klangvirke {
namespace {

using platform::Control;

class QtKeyboard : public testing::QtWindow {
 protected:
  // Qt's focus and the model's are on the same control.
  void ExpectFocusOn(const Control& control) {
    EXPECT_EQ(form.Form1.Focused(), &control) << control.Name();
    EXPECT_EQ(host.ClientArea().focusWidget(), &WidgetOf(control)) << control.Name();
  }

  // The control gets the focus by Tab from the one before it.
  void TabTo(const Control& control) {
    ASSERT_TRUE(form.Form1.SetFocus(platform::NextInTabChain(form.Form1, &control, false)));
    Press(Qt::Key_Tab);
    ASSERT_EQ(form.Form1.Focused(), &control);
  }
};

TEST_F(QtKeyboard, TabAndShiftTabWalkTheModelsChain) {
  const std::vector<Control*> chain = platform::TabChain(form.Form1);
  ASSERT_GT(chain.size(), 50u);
  ASSERT_EQ(chain.front(), &form.Button1);
  ASSERT_EQ(form.Form1.Focused(), &form.Button1);  // where the curve refresh left it
  for (std::size_t i = 1; i <= chain.size(); ++i) {
    Press(Qt::Key_Tab);
    ExpectFocusOn(*chain[i % chain.size()]);
  }
  for (std::size_t i = chain.size(); i > 0; --i) {
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ExpectFocusOn(*chain[i - 1]);
  }
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  ExpectFocusOn(*chain.back());
}

TEST_F(QtKeyboard, SpaceAndEnterClickButtonsAndValuePanels) {
  ASSERT_TRUE(form.Form1.SetFocus(&form.BtHelp1));
  Press(Qt::Key_Space);
  EXPECT_EQ(form.Help.Topic, 1);
  ASSERT_NE(FindHelpTopic(kTopicSound), nullptr);
  EXPECT_EQ(form.LHelp1.Caption(), FindHelpTopic(kTopicSound)->heading);

  ASSERT_TRUE(form.Form1.SetFocus(&form.BtHelp3));
  Press(Qt::Key_Return);
  EXPECT_EQ(form.Help.Topic, 3);
  ASSERT_TRUE(form.Form1.SetFocus(&form.BtHelp2));
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(form.Help.Topic, 2);

  ASSERT_TRUE(form.Form1.SetFocus(&form.RBToToner));
  Press(Qt::Key_Return);  // not a click on a radio button
  EXPECT_EQ(form.Settings.ToneCount, 1);
  Press(Qt::Key_Space);
  EXPECT_EQ(form.Settings.ToneCount, 2);
  EXPECT_TRUE(WidgetAs<QRadioButton>(form.RBToToner).isChecked());
}

// The value of partial 3 typed in without a mouse: Enter on its panel
// opens the value-entry panel with the focus in its edit.
TEST_F(QtKeyboard, APartialLevelIsEnteredWithTheKeysAlone) {
  TabTo(form.P3);
  Press(Qt::Key_Return);
  ASSERT_TRUE(form.PlAngivVaerdi.Shown());
  ExpectFocusOn(form.EdNySinCos);
  auto& edit = WidgetAs<QLineEdit>(form.EdNySinCos);
  edit.selectAll();
  platform::testing::SendKey(edit, Qt::Key_5, "5");
  platform::testing::SendKey(edit, Qt::Key_0, "0");
  Press(Qt::Key_Return);
  EXPECT_FALSE(form.PlAngivVaerdi.Shown());
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][3], 50);
}

TEST_F(QtKeyboard, ArrowPageHomeAndEndMoveTheFocusedSliderOnly) {
  auto& bar = WidgetAs<QScrollBar>(form.SB3);
  TabTo(form.SB3);
  struct Step {
    int key;
    int level;
  };
  // The partial sliders stand upside down, but the keys go by the level.
  const Step steps[] = {{Qt::Key_Up, 31},    {Qt::Key_Down, 30},   {Qt::Key_Left, 29},
                        {Qt::Key_Right, 30}, {Qt::Key_PageUp, 40}, {Qt::Key_PageDown, 30},
                        {Qt::Key_Home, 0},   {Qt::Key_End, 100},   {Qt::Key_Escape, 100}};
  for (const Step& step : steps) {
    Press(step.key);
    EXPECT_EQ(form.Settings.PartialLevel[kSineRow][3], step.level) << step.key;
    EXPECT_EQ(bar.value(), 100 - step.level) << step.key;
  }
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][2], 50);
  ExpectFocusOn(form.SB3);
}

TEST_F(QtKeyboard, ALockedControlTakesNoKey) {
  ASSERT_TRUE(form.Form1.SetFocus(&form.SBVol));
  form.Choices.Take();
  ASSERT_FALSE(WidgetOf(form.SBVol).isEnabled());
  // Qt's event filters see keys even on a disabled widget; the model refuses them.
  auto sendTo = [](QWidget& widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
  };
  sendTo(WidgetOf(form.SBVol), Qt::Key_Home);
  EXPECT_EQ(form.SBVol.Position(), 100);
  EXPECT_EQ(WidgetAs<QScrollBar>(form.SBVol).value(), 100);
  sendTo(WidgetOf(form.BtHelp1), Qt::Key_Space);
  EXPECT_EQ(form.Help.Topic, 0);
}

// A widget grabbed before and after it gets the focus by Tab looks
// different: the style's focus frame on a button, ours on a clickable
// panel and a scroll bar.
// The value entry through Qt's line edit: its text is selected when it
// opens, so typing replaces it; Escape closes it without storing and gives
// the focus back to the value panel, in Qt as in the model.
TEST_F(QtKeyboard, TheEntryOpensSelectedAndEscapeLeavesIt) {
  ASSERT_TRUE(form.Form1.SetFocus(&form.P7));
  Press(Qt::Key_Return);
  auto& edit = WidgetAs<QLineEdit>(form.EdNySinCos);
  ASSERT_TRUE(edit.isVisible());
  ExpectFocusOn(form.EdNySinCos);
  EXPECT_EQ(edit.selectedText(), "0");
  platform::testing::SendKey(edit, Qt::Key_7, "7");
  platform::testing::SendKey(edit, Qt::Key_5, "5");
  EXPECT_EQ(form.EdNySinCos.Text(), "75");
  Press(Qt::Key_Escape);
  EXPECT_FALSE(edit.isVisible());
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][7], 0);
  ExpectFocusOn(form.P7);
}

// Qt drops the focus of a widget while it is disabled; the model's focus
// brings it back when the lock of the sound is released.
TEST_F(QtKeyboard, TheFocusComesBackAfterTheSound) {
  ASSERT_TRUE(form.Form1.SetFocus(&form.BtKlaver));
  form.Choices.Take();
  EXPECT_NE(host.ClientArea().focusWidget(), &WidgetOf(form.BtKlaver));
  form.Choices.Release();
  ExpectFocusOn(form.BtKlaver);
  // The focus frame shows without a Tab first.
  EXPECT_TRUE(host.TopLevel().testAttribute(Qt::WA_KeyboardFocusChange));
}

TEST_F(QtKeyboard, TheFocusShowsOnEveryKindThatTakesIt) {
  for (const Control* control : std::vector<const Control*>{
           &form.LbSek, &form.SB3, &form.SBVol, &form.Button2, &form.BtHelp4, &form.RBEnToner}) {
    ASSERT_TRUE(form.Form1.SetFocus(&form.BtReset));
    const QImage before = WidgetOf(*control).grab().toImage();
    TabTo(*control);
    const QImage after = WidgetOf(*control).grab().toImage();
    EXPECT_NE(before, after) << control->Name();
  }
}

}  // namespace
}  // namespace klangvirke
