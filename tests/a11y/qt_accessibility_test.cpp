// The real window as a screen reader meets it through Qt's accessibility
// tree: every control's role, name, value and actions; values in the units
// the window shows, set and stepped as the keys do; nothing offered that a
// user cannot see or reach; the drawings as images with a text; the help
// panel a notification of the topic that opens.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <optional>
#include <vector>

#include "help/help_topics.h"
#include "tests/a11y/qt_window.h"

namespace klangvirke {
namespace {

using platform::Control;
using Action = QAccessibleActionInterface;

// Qt owns the interface and keeps it for the widget, so nothing here deletes it. A reference taken
// once, as the later tests do with box and help, can be read again after the form has changed.
QAccessibleInterface& InterfaceOfWidget(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  EXPECT_NE(accessible, nullptr) << widget.objectName().toStdString();
  return *accessible;
}

// A widget without an action interface and one whose interface lists nothing both give an empty
// list. Callers compare whole lists, so the order of the names counts as well as their presence.
QStringList ActionsOf(QAccessibleInterface& accessible) {
  return accessible.actionInterface() != nullptr ? accessible.actionInterface()->actionNames()
                                                 : QStringList();
}

// Adds the step from a control of the model to its place in the accessibility tree: the base class
// finds the widget, Qt gives the interface for it. Tests act through that interface and then check
// the form's settings and captions, or the other way round.
class QtAccessibility : public testing::QtWindow {
 protected:
  QtAccessibility() = default;
  // The separator has to come in through the constructor, because the base class builds the form
  // with it before a test body runs.
  explicit QtAccessibility(std::string separator) : QtWindow(std::move(separator)) {}

  QAccessibleInterface& InterfaceOf(const Control& control) {
    return InterfaceOfWidget(WidgetOf(control));
  }

  QAccessibleValueInterface& ValueOf(const Control& control) {
    QAccessibleValueInterface* value = InterfaceOf(control).valueInterface();
    EXPECT_NE(value, nullptr) << control.Name();
    static QAccessibleValueInterface* none = nullptr;
    return value != nullptr ? *value : *none;
  }

  double Number(const Control& control) { return ValueOf(control).currentValue().toDouble(); }

  // The assertion leaves only this helper: the calling test records the failure and goes on. The
  // action is sent without looking it up in the list of names, so it can also be tried on a locked
  // control.
  void Do(const Control& control, const QString& action) {
    QAccessibleActionInterface* actions = InterfaceOf(control).actionInterface();
    ASSERT_NE(actions, nullptr) << control.Name();
    actions->doAction(action);
  }

  // The drawings: the children of the window's interface that are images.
  std::vector<QAccessibleInterface*> Figures() {
    // The filter looks at the role alone, so hidden drawings are in the list too, in child order.
    // The drawings test relies on that when it uses fixed positions from 0 to 3.
    QAccessibleInterface& window = InterfaceOfWidget(host.ClientArea());
    std::vector<QAccessibleInterface*> figures;
    for (int i = 0; i < window.childCount(); ++i) {
      QAccessibleInterface* child = window.child(i);
      if (child != nullptr && child->role() == QAccessible::Graphic) {
        // A screen reader walks the tree in both directions, so the way back from child to index
        // and parent must agree with the way down.
        EXPECT_EQ(window.indexOfChild(child), i);
        EXPECT_EQ(child->parent(), &window);
        figures.push_back(child);
      }
    }
    return figures;
  }
};

// One row of expectations. The numbers are in the units on the window, not in those the settings
// store: a tone of 220.5 Hz is held as 2205 tenths. The control is a reference, so a row must not
// outlive the form.
struct Slider {
  const Control& control;
  QString name;
  double value;
  double minimum;
  double maximum;
  double step;
  QString shown;  // the text the window shows, read as the description
};

TEST_F(QtAccessibility, SlidersReadTheirValueRangeAndStepInTheWindowsUnits) {
  const Slider sliders[] = {
      {form.SBVol, "Volumen", 100, 1, 100, 1, "100"},
      {form.SBLength, "Tid (msek)", 2500, 100, 5000, 1, "2500"},
      {form.SB1, "Partialtone 1", 1, 0, 1, 0.01, "1"},
      {form.SB3, "Partialtone 3", 0.3, 0, 1, 0.01, "0.3"},
      {form.SBToneEn, "Tone 1, frekvens", 440, 0, 1760, 0.1, "440.0 Hz"},
      {form.SBVibratoDybde, "Vibratodybde", 0, 0, 200, 0.1, "0 Hz"},
      {form.SBVibratoFrekvens, "Vibratofrekvens", 0, 0, 440, 1, "0 Hz"},
  };
  for (const Slider& s : sliders) {
    QAccessibleInterface& accessible = InterfaceOf(s.control);
    EXPECT_EQ(accessible.role(), QAccessible::Slider) << s.control.Name();
    EXPECT_EQ(accessible.text(QAccessible::Name), s.name) << s.control.Name();
    EXPECT_EQ(accessible.text(QAccessible::Description), s.shown) << s.control.Name();
    EXPECT_EQ(accessible.text(QAccessible::Value), s.shown) << s.control.Name();
    EXPECT_EQ(Number(s.control), s.value) << s.control.Name();
    EXPECT_EQ(ValueOf(s.control).minimumValue().toDouble(), s.minimum) << s.control.Name();
    EXPECT_EQ(ValueOf(s.control).maximumValue().toDouble(), s.maximum) << s.control.Name();
    EXPECT_EQ(ValueOf(s.control).minimumStepSize().toDouble(), s.step) << s.control.Name();
    EXPECT_EQ(
        ActionsOf(accessible),
        (QStringList{Action::increaseAction(), Action::decreaseAction(), Action::setFocusAction()}))
        << s.control.Name();
  }
}

struct Operable {
  const Control& control;
  QAccessible::Role role;
  QString name;
};

// Value panels are buttons that say their value with their name and do
// nothing but open the entry; no value interface.
TEST_F(QtAccessibility, ButtonsPanelsAndRadioButtonsPressWithTheirText) {
  // A value panel's name joins the name of its slider with its own caption: "Tid (msek)" and
  // "2500" read as "Tid (msek): 2500". The other buttons have no value part.
  const Operable operables[] = {
      {form.LbSek, QAccessible::Button, "Tid (msek): 2500"},
      {form.P3, QAccessible::Button, "Partialtone 3: 0.3"},
      {form.LblToneEn, QAccessible::Button, "Tone 1, frekvens: 440.0 Hz"},
      {form.LabelVibratodybde, QAccessible::Button, "Vibratodybde: 0 Hz"},
      {form.Button1, QAccessible::Button, "LYD"},
      {form.BtHelp1, QAccessible::Button, "Hjælp: Lyd"},
      {form.BtVisFormler, QAccessible::Button, "Vis formler (g(x)=)"},
      {form.BtnSkiftBaereFunkMBesked, QAccessible::Button, "Skift Vol.-forløb"},
      {form.RBEnToner, QAccessible::RadioButton, "En tone"},
  };
  for (const Operable& o : operables) {
    QAccessibleInterface& accessible = InterfaceOf(o.control);
    EXPECT_EQ(accessible.role(), o.role) << o.control.Name();
    EXPECT_EQ(accessible.text(QAccessible::Name), o.name) << o.control.Name();
    EXPECT_EQ(accessible.text(QAccessible::Description), "") << o.control.Name();
    EXPECT_EQ(accessible.valueInterface(), nullptr) << o.control.Name();
    EXPECT_EQ(ActionsOf(accessible), (QStringList{Action::pressAction(), Action::setFocusAction()}))
        << o.control.Name();
    EXPECT_TRUE(accessible.state().focusable) << o.control.Name();
    EXPECT_FALSE(accessible.state().invisible) << o.control.Name();
  }
  EXPECT_EQ(InterfaceOfWidget(host.ClientArea()).role(), QAccessible::Window);
  EXPECT_EQ(InterfaceOf(form.LbVol).role(), QAccessible::StaticText);
  EXPECT_EQ(InterfaceOf(form.LbVol).text(QAccessible::Name), "Volumen");
}

// Hidden controls, a button that lies exactly under another and buttons
// outside the client area: nothing of them reaches a screen reader.
TEST_F(QtAccessibility, WhatAUserCannotSeeOrReachIsNotOffered) {
  // The second tone's controls belong here only because the form starts with one tone. The radio
  // button test finds LblToneTo named once the count is 2.
  for (const Control* hidden : std::vector<const Control*>{
           &form.BtnSkiftBaereFunk, &form.BtBestemNummer, &form.BtVisFormler2, &form.PSinCos11,
           &form.SbSinCos11, &form.PSinCos31, &form.LbAngivVaerdi1, &form.PlAngivVaerdi2,
           &form.BtTegnSin, &form.SBToneTo, &form.LblToneTo}) {
    QAccessibleInterface& accessible = InterfaceOf(*hidden);
    EXPECT_TRUE(accessible.state().invisible) << hidden->Name();
    EXPECT_FALSE(accessible.state().focusable) << hidden->Name();
    EXPECT_EQ(accessible.text(QAccessible::Name), "") << hidden->Name();
    EXPECT_EQ(accessible.text(QAccessible::Description), "") << hidden->Name();
    EXPECT_TRUE(ActionsOf(accessible).isEmpty()) << hidden->Name();
    EXPECT_EQ(accessible.valueInterface(), nullptr) << hidden->Name();
  }
  // The closed entry's edit has no name from its prompt labels.
  EXPECT_EQ(InterfaceOf(form.EdNySinCos).text(QAccessible::Name), "");
  // A press on a button out of reach does nothing.
  const int curve = form.Settings.VolCurveNo;
  // The interface exists even though it lists no actions, so an empty list alone does not stop a
  // call. The refusal has to come from doAction, and the unchanged curve number shows it.
  QAccessibleActionInterface* actions = InterfaceOf(form.BtnSkiftBaereFunk).actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(Action::pressAction());
  EXPECT_EQ(form.Settings.VolCurveNo, curve);
}

TEST_F(QtAccessibility, SettingAndSteppingAValueDoWhatTheKeysDo) {
  ValueOf(form.SBToneEn).setCurrentValue(220.5);
  EXPECT_EQ(form.Settings.ToneFreq[1], 2205);
  EXPECT_EQ(form.LblToneEn.Caption(), "220.5 Hz");
  EXPECT_EQ(Number(form.SBToneEn), 220.5);
  Do(form.SBToneEn, Action::increaseAction());
  EXPECT_EQ(form.Settings.ToneFreq[1], 2206);

  // The partial sliders stand upside down: Increase raises the level.
  Do(form.SB3, Action::increaseAction());
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][3], 31);
  Do(form.SB3, Action::decreaseAction());
  Do(form.SB3, Action::decreaseAction());
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][3], 29);
  EXPECT_EQ(Number(form.SB3), 0.29);
  ValueOf(form.SB3).setCurrentValue(0.75);
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][3], 75);
  ValueOf(form.SB3).setCurrentValue(5.0);  // beyond the end: the end
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][3], 100);

  ValueOf(form.SBVibratoDybde).setCurrentValue(2.5);
  EXPECT_EQ(form.Settings.VibDepth, 25);
  EXPECT_EQ(form.LabelVibratodybde.Caption(), "2.5 Hz");

  // The choice lock holds against the tree as against the keys.
  form.Choices.Take();
  ValueOf(form.SBVol).setCurrentValue(10.0);
  Do(form.SBVol, Action::decreaseAction());
  EXPECT_EQ(form.Settings.Volume, 100);
}

TEST_F(QtAccessibility, PressingAValuePanelOpensTheEntryUnderTheLock) {
  form.Choices.Take();
  Do(form.LabelVibratodybde, Action::pressAction());
  EXPECT_FALSE(form.PlAngivVaerdi.Shown());
  form.Choices.Release();
  Do(form.LabelVibratodybde, Action::pressAction());
  ASSERT_TRUE(form.PlAngivVaerdi.Shown());
  EXPECT_EQ(form.Entry.Kind, 4);
  QAccessibleInterface& edit = InterfaceOf(form.EdNySinCos);
  EXPECT_EQ(edit.role(), QAccessible::EditableText);
  EXPECT_EQ(edit.text(QAccessible::Name),
            "Angiv hvor meget Hz vi skal svinge ud fra grund- frekvensen. Angives med højst en "
            "decimal.");
  EXPECT_EQ(edit.text(QAccessible::Value), "0");
  // While the entry is open a locked slider offers no way round the lock.
  EXPECT_FALSE(InterfaceOf(form.SBVol).state().disabled == false && form.SBVol.TakesInput());
}

// Who reads whose caption can change while the window runs: the edit's
// name follows the labels it is given later, and no longer the ones before.
TEST_F(QtAccessibility, AnEditsNameFollowsTheLabelsItIsGivenLater) {
  Do(form.LabelVibratodybde, Action::pressAction());
  ASSERT_TRUE(form.PlAngivVaerdi.Shown());
  QAccessibleInterface& edit = InterfaceOf(form.EdNySinCos);
  form.LbAngivVaerdi1.SetCaption("Først");
  EXPECT_TRUE(edit.text(QAccessible::Name).startsWith("Først"))
      << edit.text(QAccessible::Name).toStdString();
  form.EdNySinCos.SetAccessibleLabels({&form.LbVol});
  form.LbVol.SetCaption("Styrke nu");
  EXPECT_EQ(edit.text(QAccessible::Name), "Styrke nu");
  form.LbAngivVaerdi1.SetCaption("Ikke mere");
  EXPECT_EQ(edit.text(QAccessible::Name), "Styrke nu");
}

TEST_F(QtAccessibility, RadioButtonsReadAsCheckedOrNot) {
  EXPECT_TRUE(InterfaceOf(form.RBEnToner).state().checked);
  EXPECT_TRUE(InterfaceOf(form.RBEnToner).state().checkable);
  EXPECT_FALSE(InterfaceOf(form.RBToToner).state().checked);
  // One press must change both buttons' states as well as the tone count, since the group allows a
  // single choice.
  Do(form.RBToToner, Action::pressAction());
  EXPECT_EQ(form.Settings.ToneCount, 2);
  EXPECT_TRUE(InterfaceOf(form.RBToToner).state().checked);
  EXPECT_FALSE(InterfaceOf(form.RBEnToner).state().checked);
  // The second tone's controls are offered now.
  EXPECT_EQ(InterfaceOf(form.LblToneTo).text(QAccessible::Name), "Tone 2, frekvens: 330.0 Hz");
}

TEST_F(QtAccessibility, TheTutorialsCheckBoxTogglesAsAClickDoes) {
  EXPECT_TRUE(InterfaceOf(form.CheckboxLyd).state().invisible);  // tutorial closed
  form.BtVisFormlerClick();
  QAccessibleInterface& box = InterfaceOf(form.CheckboxLyd);
  EXPECT_EQ(box.role(), QAccessible::CheckBox);
  EXPECT_EQ(box.text(QAccessible::Name), "Udelad lyden");
  // A check box offers toggle where the buttons offer press.
  EXPECT_EQ(ActionsOf(box), (QStringList{Action::toggleAction(), Action::setFocusAction()}));
  EXPECT_FALSE(box.state().checked);
  Do(form.CheckboxLyd, Action::toggleAction());
  EXPECT_TRUE(form.CheckboxLyd.Checked());
  EXPECT_TRUE(box.state().checked);
}

TEST_F(QtAccessibility, TheDrawingsAreImagesThatSayWhatTheyShow) {
  std::vector<QAccessibleInterface*> figures = Figures();
  // This must stop the test on a wrong count, because the lines below index the list up to 3.
  ASSERT_EQ(figures.size(), 4u);
  EXPECT_EQ(figures[0]->text(QAccessible::Name),
            "Volumenkurve nr 1: konstant, fuld styrke hele tiden");
  EXPECT_FALSE(figures[0]->state().invisible);
  EXPECT_EQ(figures[1]->text(QAccessible::Name), "Vibratodæmpning nr 0: ingen vibrato");
  EXPECT_TRUE(figures[2]->state().invisible);  // the waveform graph: extended model only
  EXPECT_EQ(figures[2]->text(QAccessible::Name), "");
  EXPECT_TRUE(figures[3]->state().invisible);  // the tutorial's graph
  // The rectangle is the plot's, on the screen.
  const QPoint origin = host.ClientArea().mapToGlobal(QPoint(0, 0));
  // Qt gives accessible rectangles in screen coordinates, so the client area's origin is added to
  // the plot's place in the window. The plot's top is counted up from the form's height.
  EXPECT_EQ(figures[0]->rect(),
            QRect(origin + QPoint(44, form.Form1.Height() - 205), QSize(110, 55)));

  // Each press moves on one curve, so three take the name from number 1 to number 4.
  Do(form.BtnSkiftBaereFunkMBesked, Action::pressAction());
  Do(form.BtnSkiftBaereFunkMBesked, Action::pressAction());
  Do(form.BtnSkiftBaereFunkMBesked, Action::pressAction());
  EXPECT_EQ(figures[0]->text(QAccessible::Name),
            "Volumenkurve nr 4: parabel, stiger til størst midt i tonen og falder igen");
  form.SBVibratoDybde.UserScroll(50);
  form.SBVibratoFrekvens.UserScroll(5);
  // The first 20 characters end just after the number, which leaves the wording of the curve out
  // of the check.
  EXPECT_EQ(figures[1]->text(QAccessible::Name).left(20), "Vibratodæmpning nr 1");

  Do(form.Button2, Action::pressAction());  // the extended model
  // The same pointers are read again: the change of model swaps which drawing is visible, not
  // which ones are in the tree.
  EXPECT_TRUE(figures[0]->state().invisible);
  EXPECT_FALSE(figures[2]->state().invisible);
  EXPECT_EQ(figures[2]->text(QAccessible::Name), "Svingningsgraf: to perioder af tonens svingning");
  EXPECT_EQ(figures[2]->text(QAccessible::Description),
            "Kurven er summen af sinus- og cosinus-delene af partialtone 1, 2, 3, 4, 5 og 6.");
}

// The window's announcements: a notification in a status bar among the
// client area's children, its name what was said last. What a handler says
// goes out once the handler has ended, all of it as one text. The event
// itself goes out only to a listening screen reader; the AT-SPI and Orca
// tests (tests/e2e) hear it.
TEST_F(QtAccessibility, AnnouncementsReadAsANotificationInAStatusBar) {
  QAccessibleInterface& window = InterfaceOfWidget(host.ClientArea());
  QAccessibleInterface* bar = nullptr;
  for (int i = 0; i < window.childCount(); ++i) {
    if (window.child(i) != nullptr && window.child(i)->role() == QAccessible::StatusBar) {
      bar = window.child(i);
    }
  }
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->parent(), &window);
  ASSERT_EQ(bar->childCount(), 1);
  QAccessibleInterface* spoken = bar->child(0);
  ASSERT_NE(spoken, nullptr);
  EXPECT_EQ(spoken->role(), QAccessible::Notification);
  EXPECT_EQ(spoken->parent(), bar);
  EXPECT_EQ(bar->indexOfChild(spoken), 0);

  ASSERT_NE(FindHelpTopic(kTopicSound), nullptr);
  Do(form.BtHelp1, Action::pressAction());
  // Said once the window has been still after the changes of the click.
  EXPECT_TRUE(platform::testing::ProcessEventsUntil(
      [&] { return spoken->text(QAccessible::Name).startsWith("Hjælp: "); }, 3000));
  const QString heading = QString::fromStdString(FindHelpTopic(kTopicSound)->heading).trimmed();
  EXPECT_TRUE(spoken->text(QAccessible::Name).startsWith("Hjælp: " + heading))
      << spoken->text(QAccessible::Name).toStdString();
  // The help panel itself is plain text now, read where it stands.
  EXPECT_NE(InterfaceOf(form.PlHelp).role(), QAccessible::Notification);

  form.Form1.Announce("Samplerate 44100");
  form.Form1.Announce("Udvidet model");
  EXPECT_TRUE(platform::testing::ProcessEventsUntil(
      [&] { return spoken->text(QAccessible::Name) == "Samplerate 44100. Udvidet model."; }, 3000))
      << spoken->text(QAccessible::Name).toStdString();
  // While the window is busy with a sound, what is said waits.
  form.Form1.SetBusy(true);
  form.Form1.Announce("Simpel model");
  platform::testing::ProcessEventsUntil([] { return false; }, 200);
  EXPECT_EQ(spoken->text(QAccessible::Name), "Samplerate 44100. Udvidet model.");
  form.Form1.SetBusy(false);
  EXPECT_TRUE(platform::testing::ProcessEventsUntil(
      [&] { return spoken->text(QAccessible::Name) == "Simpel model"; }, 3000));
}

// The slider a user moves says its value as the window shows it, through
// the announcement, and sends no bare number of its own.
TEST_F(QtAccessibility, TheFocusedSliderAnnouncesItsShownValue) {
  ASSERT_TRUE(form.Form1.SetFocus(&form.SBToneEn));
  ValueOf(form.SBToneEn).setCurrentValue(440.1);
  ASSERT_FALSE(form.Form1.Announcements().empty());
  EXPECT_EQ(form.Form1.Announcements().back(), "440.1 Hz");
  const std::size_t said = form.Form1.Announcements().size();
  form.SBToneTo.SetPosition(1234);  // not focused: nothing said
  EXPECT_EQ(form.Form1.Announcements().size(), said);
}

// A radio button is labelled by its group's name alone, so that a screen
// reader says it once as the focus enters the group; a group box that holds
// such a group says nothing more. The window reads as the program's name.
TEST_F(QtAccessibility, ChoiceGroupsAreNamedOnce) {
  auto groupLabel = [this](const Control& radio) {
    const auto related = InterfaceOf(radio).relations(QAccessible::Label);
    return related.size() == 1 ? related.first().first->text(QAccessible::Name) : QString("?");
  };
  EXPECT_EQ(groupLabel(form.RBEnToner), "Antal toner");
  EXPECT_EQ(InterfaceOfWidget(host.TopLevel()).text(QAccessible::Name), "Klangvirke");
  // A group box of other controls keeps its caption as its name.
  EXPECT_EQ(InterfaceOf(form.GbLyd).text(QAccessible::Name), "Lyd");
  Do(form.BtVisFormler, Action::pressAction());
  ASSERT_TRUE(form.GbSI.Shown());
  EXPECT_EQ(groupLabel(form.RbSINej), "Indhyldning (volumen)");
  EXPECT_EQ(groupLabel(form.RbSNej), "Sinustone eller sammensat tone");
  EXPECT_EQ(InterfaceOf(form.GbSI).role(), QAccessible::Grouping);
  EXPECT_EQ(InterfaceOf(form.GbSI).text(QAccessible::Name), "");
  EXPECT_TRUE(InterfaceOf(form.Label4).state().invisible);
  EXPECT_EQ(InterfaceOf(form.Label4).text(QAccessible::Name), "");
}

// Runs the same window with a comma, which may change the texts but not the numbers.
class QtDanishAccessibility : public QtAccessibility {
 protected:
  QtDanishAccessibility() : QtAccessibility(",") {}
};

// With a comma as decimal separator the numbers still read as numbers.
TEST_F(QtDanishAccessibility, FractionalValuesReadAsNumbers) {
  EXPECT_EQ(Number(form.SB2), 0.5);
  EXPECT_EQ(InterfaceOf(form.SB2).text(QAccessible::Description), "0,5");
  EXPECT_EQ(Number(form.SBToneEn), 440);
  EXPECT_EQ(InterfaceOf(form.LblToneEn).text(QAccessible::Name), "Tone 1, frekvens: 440,0 Hz");
  ValueOf(form.SBVibratoDybde).setCurrentValue(1.5);
  EXPECT_EQ(Number(form.SBVibratoDybde), 1.5);
  EXPECT_EQ(InterfaceOf(form.SBVibratoDybde).text(QAccessible::Description), "1,5 Hz");
}

}  // namespace
}  // namespace klangvirke
