// The real window as a screen reader meets it through Qt's accessibility
// tree: every control's name, and the value a scroll bar or value panel
// shows, kept up to date as the window changes.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <optional>
#include <vector>

#include "tests/a11y/qt_window.h"

namespace klangvirke {
namespace {

using platform::Control;

class QtAccessibility : public testing::QtWindow {
 protected:
  QAccessibleInterface& InterfaceOf(const Control& control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&WidgetOf(control));
    EXPECT_NE(accessible, nullptr) << control.Name();
    return *accessible;
  }

  // What the accessibility tree gives as the value: the value interface's
  // current value, which must agree with the Value text and the description.
  std::optional<QString> ValueOf(const Control& control) {
    QAccessibleInterface& accessible = InterfaceOf(control);
    if (accessible.valueInterface() == nullptr) {
      return std::nullopt;
    }
    const QString value = accessible.valueInterface()->currentValue().toString();
    EXPECT_EQ(accessible.text(QAccessible::Value), value) << control.Name();
    EXPECT_EQ(accessible.text(QAccessible::Description), value) << control.Name();
    return value;
  }
};

TEST_F(QtAccessibility, EveryKindOfControlIsNamedAndValuesReadAsShown) {
  struct Case {
    const Control& control;
    QString name;
    std::optional<QString> value;
    QAccessible::Role role;
  };
  const Case cases[] = {
      {form.SBVol, "Volumen", "100", QAccessible::ScrollBar},
      {form.SBLength, "Tid (msek)", "2500", QAccessible::ScrollBar},
      {form.LbSek, "Tid (msek)", "2500", QAccessible::Button},
      {form.SB3, "Partialtone 3", "0.3", QAccessible::ScrollBar},
      {form.P3, "Partialtone 3", "0.3", QAccessible::Button},
      {form.SBToneEn, "Tone 1, frekvens", "440.0 Hz", QAccessible::ScrollBar},
      {form.LblToneEn, "Tone 1, frekvens", "440.0 Hz", QAccessible::Button},
      {form.PForsinkelse3, "Tone 3, starttid", "0", QAccessible::Button},
      {form.SBVibratoFrekvens, "Vibratofrekvens", "0 Hz", QAccessible::ScrollBar},
      {form.SbSinCos23, "Cosinus-del, partialtone 3", "0", QAccessible::ScrollBar},
      {form.PSinCos33, "Samlet, partialtone 3", form.PSinCos33.Caption().c_str(),
       QAccessible::StaticText},
      {form.BtHelp1, "Hjælp: Lyd", std::nullopt, QAccessible::Button},
      {form.BtVisFormler, "Vis formler (g(x)=)", std::nullopt, QAccessible::Button},
      {form.Button1, "LYD", std::nullopt, QAccessible::Button},
      {form.RBEnToner, "En tone", std::nullopt, QAccessible::RadioButton},
      {form.GbFrekvens, "Frekvens og antal toner", std::nullopt, QAccessible::Grouping},
      {form.LbVol, "Volumen", std::nullopt, QAccessible::StaticText},
  };
  for (const Case& c : cases) {
    QAccessibleInterface& accessible = InterfaceOf(c.control);
    EXPECT_EQ(accessible.text(QAccessible::Name), c.name) << c.control.Name();
    EXPECT_EQ(accessible.role(), c.role) << c.control.Name();
    EXPECT_EQ(ValueOf(c.control), c.value) << c.control.Name();
  }
}

// The model, not Qt, keeps the radio buttons exclusive; they still read as
// radio buttons, checked as the model has them.
TEST_F(QtAccessibility, RadioButtonsReadAsCheckedOrNot) {
  EXPECT_TRUE(InterfaceOf(form.RBEnToner).state().checked);
  EXPECT_TRUE(InterfaceOf(form.RBEnToner).state().checkable);
  EXPECT_FALSE(InterfaceOf(form.RBToToner).state().checked);
  InterfaceOf(form.RBToToner)
      .actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(form.Settings.ToneCount, 2);
  EXPECT_TRUE(InterfaceOf(form.RBToToner).state().checked);
  EXPECT_FALSE(InterfaceOf(form.RBEnToner).state().checked);
}

TEST_F(QtAccessibility, AValueFollowsThePanelThatShowsIt) {
  ASSERT_TRUE(form.Form1.SetFocus(&form.SB3));
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  EXPECT_EQ(ValueOf(form.SB3), "0.32");
  EXPECT_EQ(ValueOf(form.P3), "0.32");
  form.SBToneEn.UserScroll(2205);
  EXPECT_EQ(ValueOf(form.SBToneEn), "220.5 Hz");
  EXPECT_EQ(ValueOf(form.LblToneEn), "220.5 Hz");
  // Without a value panel a bar reads its position.
  form.SBVol.UserScroll(42);
  EXPECT_EQ(ValueOf(form.SBVol), "42");
}

TEST_F(QtAccessibility, TheEntryEditIsNamedByThePromptOfTheValueItTakes) {
  InterfaceOf(form.LbSek).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(form.PlAngivVaerdi.Shown());
  QAccessibleInterface& edit = InterfaceOf(form.EdNySinCos);
  EXPECT_EQ(edit.text(QAccessible::Name), "Angiv antal msek tonen skal vare.");
  EXPECT_EQ(edit.role(), QAccessible::EditableText);
  EXPECT_EQ(edit.text(QAccessible::Value), "2500");

  // A partial's value panel stays unlocked while the entry is open.
  InterfaceOf(form.P3).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(edit.text(QAccessible::Name),
            "Angiv Scrollbarens position ved at taste et tal mellem 0 og 100.");
  EXPECT_EQ(edit.text(QAccessible::Value), "30");
}

// Pressing a value panel through the accessibility tree is a click, under
// the same rules: the choice lock holds against it.
TEST_F(QtAccessibility, PressingAValuePanelIsAClick) {
  QAccessibleActionInterface* actions = InterfaceOf(form.LabelVibratodybde).actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  form.Choices.Enabled = false;
  form.BtnDeElAktiverValgClick();
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(form.PlAngivVaerdi.Shown());
  form.Choices.Enabled = true;
  form.BtnDeElAktiverValgClick();
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(form.PlAngivVaerdi.Shown());
  EXPECT_EQ(form.Entry.Kind, 4);
  EXPECT_TRUE(InterfaceOf(form.SB3).actionInterface() == nullptr ||
              !InterfaceOf(form.SB3).actionInterface()->actionNames().contains(
                  QAccessibleActionInterface::pressAction()));
}

}  // namespace
}  // namespace klangvirke
