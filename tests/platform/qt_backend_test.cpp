// The Qt window host: one widget per control, kept in step with the model,
// and the user's actions going through the model's rules.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_host.h"
#include "tests/platform/qt_small_window.h"
#include "tests/platform/qt_test_support.h"

namespace klangvirke::platform {
namespace {

using testing::SendClick;
using testing::SendKey;
using testing::SendMouse;

// Gives each test a small window model with a live host on it, so a test can change the model and
// look at the Qt widget, or act on the widget and look at the model.
class QtWindowHostTest : public ::testing::Test {
 protected:
  // qobject_cast gives null for a widget of another class, so the check covers both that the
  // control has a widget and that it is of the expected kind.
  template <typename W>
  W& Widget(const Control& control) {
    auto* widget = qobject_cast<W*>(host.WidgetOf(control));
    EXPECT_NE(widget, nullptr) << control.Name();
    return *widget;
  }

  // The order of these three matters. The surface takes its size from the window, and the host
  // needs both; members are destroyed in reverse, so the host goes first, while the window and the
  // surface it is attached to still exist.
  testing::SmallWindow w;
  QtSurface surface{w.form.ClientWidth(), w.form.ClientHeight()};
  QtWindowHost host{w.form, surface};
};

TEST_F(QtWindowHostTest, MakesAWidgetOfTheControlsKindUnderItsParentsWidget) {
  struct Case {
    const Control& control;
    const char* className;
  };
  const Case cases[] = {
      {w.sound, "QGroupBox"},      {w.volume, "QScrollBar"}, {w.volumeLabel, "QLabel"},
      {w.oneTone, "QRadioButton"}, {w.value, "QLabel"},      {w.entry, "QLineEdit"},
      {w.mute, "QCheckBox"},       {w.help, "QPushButton"},  {w.hiddenButton, "QPushButton"},
  };
  for (const Case& c : cases) {
    const QWidget* widget = host.WidgetOf(c.control);
    ASSERT_NE(widget, nullptr) << c.control.Name();
    EXPECT_STREQ(widget->metaObject()->className(), c.className) << c.control.Name();
    EXPECT_EQ(widget->objectName().toStdString(), c.control.Name());
    // A control placed directly on the window has its widget in the client area; any other lies in
    // the widget of its parent control, so positions are relative to the same parent in both
    // trees.
    const QWidget* parent =
        c.control.Parent() == &w.form ? &host.ClientArea() : host.WidgetOf(*c.control.Parent());
    EXPECT_EQ(widget->parentWidget(), parent) << c.control.Name();
  }
  // The ticker is a control with nothing to show, so it gets no widget, and none of its name may
  // turn up in the tree either.
  EXPECT_EQ(host.WidgetOf(w.ticker), nullptr);
  EXPECT_EQ(host.ClientArea().findChild<QWidget*>("Ticker"), nullptr);
  // With autoExclusive on, Qt would uncheck the other radio buttons by itself. It is off so that
  // the model alone decides which one is checked.
  EXPECT_FALSE(qobject_cast<QRadioButton*>(host.WidgetOf(w.oneTone))->autoExclusive());
}

TEST_F(QtWindowHostTest, ClientAreaIsAFixedDialogOfTheWindowsClientSize) {
  QWidget& client = host.ClientArea();
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(client.minimumSize(), QSize(692, 592));
  EXPECT_EQ(client.maximumSize(), QSize(692, 592));
  EXPECT_EQ(client.windowTitle(), "Klangvirke");
  const Qt::WindowFlags flags = client.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

  // The program's layout step resizes the window after the host exists.
  w.form.SetBounds(0, 0, 972, 769);
  EXPECT_EQ(client.minimumSize(), QSize(966, 744));
  EXPECT_EQ(client.maximumSize(), QSize(966, 744));
  EXPECT_EQ(surface.Image().size(), QSize(966, 744));
}

TEST_F(QtWindowHostTest, WidgetFollowsEachModelChange) {
  auto& panel = Widget<QLabel>(w.value);
  w.value.SetBounds(250, 110, 60, 19);
  EXPECT_EQ(panel.geometry(), QRect(250, 110, 60, 19));
  w.value.SetCaption("330,0 Hz");
  EXPECT_EQ(panel.text(), "330,0 Hz");
  w.value.SetEnabled(false);
  EXPECT_FALSE(panel.isEnabled());
  w.value.SetVisible(false);
  EXPECT_TRUE(panel.isHidden());
  w.value.SetBevelOuter(Bevel::None);
  EXPECT_EQ(panel.frameShape(), QFrame::NoFrame);
  w.value.SetBevelOuter(Bevel::Lowered);
  EXPECT_EQ(panel.frameShadow(), QFrame::Sunken);
  w.value.SetColor(kHotLight);
  EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(0x00, 0x66, 0xCC));

  auto& bar = Widget<QScrollBar>(w.volume);
  // The position was 50, which lies outside the new range, so it is brought down to 20 and the bar
  // must show that too.
  w.volume.SetRange(10, 20);
  w.volume.SetSteps(2, 5);
  EXPECT_EQ(bar.minimum(), 10);
  EXPECT_EQ(bar.maximum(), 20);
  EXPECT_EQ(bar.value(), 20);
  EXPECT_EQ(bar.singleStep(), 2);
  EXPECT_EQ(bar.pageStep(), 5);

  // Checking one radio button unchecks the other in its group. Both widgets must follow, though
  // the test touches only one control.
  w.twoTones.SetChecked(true);
  EXPECT_TRUE(Widget<QRadioButton>(w.twoTones).isChecked());
  EXPECT_FALSE(Widget<QRadioButton>(w.oneTone).isChecked());

  w.help.SetPicture(
      {.width = 6, .height = 4, .pixels = std::vector<Color>(24, kWhite), .sharper = {}});
  EXPECT_FALSE(Widget<QPushButton>(w.help).icon().isNull());
  EXPECT_EQ(Widget<QPushButton>(w.help).iconSize(), QSize(6, 4));

  w.form.SetCaption("Klangvirke  Orvedal");
  EXPECT_EQ(host.ClientArea().windowTitle(), "Klangvirke  Orvedal");
}

// The button's picture reaches the screen pixel for pixel, in the colours
// the window gives, whatever the picture's unused top byte holds.
TEST_F(QtWindowHostTest, ButtonShowsThePicturesPixels) {
  // The last colour has 0xAB in its top byte and must come out as 0xFF0000FF. Pure red, green and
  // blue in different places would reveal swapped colour channels or a wrong row order.
  const std::vector<Color> pixels = {0x000000, 0xFFFFFF, 0x123456, 0xFF0000, 0x00FF00, 0xAB0000FF};
  w.help.SetPicture({.width = 3, .height = 2, .pixels = pixels, .sharper = {}});
  // The pixmap is asked for at the picture's own size, so that no scaling changes the pixels.
  const QImage shown = Widget<QPushButton>(w.help)
                           .icon()
                           .pixmap(QSize(3, 2))
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(3, 2));
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Color colour = pixels[static_cast<std::size_t>(y * 3 + x)];
      EXPECT_EQ(shown.pixel(x, y), 0xFF000000u | (colour & 0xFFFFFFu)) << x << "," << y;
    }
  }
}

TEST_F(QtWindowHostTest, LabelSizesItselfToItsText) {
  auto& label = Widget<QLabel>(w.volumeLabel);
  EXPECT_EQ(label.pos(), QPoint(70, 64));
  // Text widths depend on the fonts of the machine, so the test compares the label with itself
  // before and after instead of with fixed numbers.
  const int shortWidth = label.width();
  EXPECT_GT(shortWidth, 20);
  w.volumeLabel.SetCaption("Volumen i procent af det største");
  EXPECT_GT(label.width(), 2 * shortWidth);
  w.volumeLabel.SetFont({.height = 22});
  EXPECT_GE(label.height(), 22);
}

// A label that does not show is measured when it shows, whether its own
// visibility or its group's brings it out; until then its text may change.
TEST_F(QtWindowHostTest, HiddenLabelTakesTheSizeOfItsTextWhenItShows) {
  auto& label = Widget<QLabel>(w.hiddenLabel);
  const QString texts[] = {"Kort", "En meget længere tekst end før"};
  // Each round hides the group, changes the text and shows the group again. The second round would
  // catch a label that is measured only the first time it shows.
  for (const QString& text : texts) {
    w.hidden.SetVisible(false);
    w.hiddenLabel.SetCaption(text.toStdString());
    w.hidden.SetVisible(true);
    EXPECT_EQ(label.size(), label.sizeHint()) << text.toStdString();
    EXPECT_EQ(label.pos(), QPoint(8, 40));
  }
  // The same again, but with the label's own visibility and a new font instead of its group's
  // visibility and a new text.
  w.hiddenLabel.SetVisible(false);
  w.hiddenLabel.SetFont({.height = 30});
  w.hiddenLabel.SetVisible(true);
  EXPECT_EQ(label.size(), label.sizeHint());
  EXPECT_GE(label.height(), 30);
}

TEST_F(QtWindowHostTest, LaterControlsLieAboveEarlierOnesAndLabelsBeneathAll) {
  // The label is created after the scroll bar it overlaps, yet lies beneath.
  QWidget& group = *host.WidgetOf(w.sound);
  // childAt gives the topmost child at a point. Here the label and the scroll bar overlap and the
  // bar wins; the next point, one pixel inside the label's corner at (70, 64), is outside the bar
  // and finds the label.
  EXPECT_EQ(group.childAt(76, 70), host.WidgetOf(w.volume));
  EXPECT_EQ(group.childAt(71, 65), host.WidgetOf(w.volumeLabel));
  // The panel is created after the group box it lies on.
  EXPECT_EQ(host.ClientArea().childAt(245, 105), host.WidgetOf(w.value));
  EXPECT_EQ(host.ClientArea().childAt(245, 60), host.WidgetOf(w.tones));
}

TEST_F(QtWindowHostTest, ScrollBarActionsGoThroughTheModel) {
  struct Case {
    QAbstractSlider::SliderAction action;
    int expected;
  };
  // All start from 50: a single step adds 1, a page takes away 10, and the ends of the range are 1
  // and 100.
  const Case cases[] = {
      {QAbstractSlider::SliderSingleStepAdd, 51},
      {QAbstractSlider::SliderPageStepSub, 40},
      {QAbstractSlider::SliderToMaximum, 100},
      {QAbstractSlider::SliderToMinimum, 1},
  };
  auto& bar = Widget<QScrollBar>(w.volume);
  int changes = 0;
  w.volume.OnChange = [&] { ++changes; };
  for (const Case& c : cases) {
    w.volume.SetPosition(50);
    // Setting the position by code also runs the handler, so the count starts over after the setup
    // and before the action being tested.
    changes = 0;
    bar.triggerAction(c.action);
    EXPECT_EQ(w.volume.Position(), c.expected) << c.action;
    EXPECT_EQ(bar.value(), c.expected) << c.action;
    // The bar tells the model, and the model then updates the bar. That second update must not
    // come back as another change.
    EXPECT_EQ(changes, 1) << c.action;
  }
}

// Holding the slider down and moving it stands in for a drag with the mouse. Each position reaches
// the model at once, and letting go adds no third change because the value is already 75.
TEST_F(QtWindowHostTest, DraggingTheSliderMovesTheModelAsItGoes) {
  auto& bar = Widget<QScrollBar>(w.volume);
  std::vector<int> seen;
  w.volume.OnChange = [&] { seen.push_back(w.volume.Position()); };
  bar.setSliderDown(true);
  bar.setSliderPosition(60);
  bar.setSliderPosition(75);
  bar.setSliderDown(false);
  EXPECT_EQ(seen, (std::vector<int>{60, 75}));
  EXPECT_EQ(bar.value(), 75);
}

TEST_F(QtWindowHostTest, ScrollBarThatTakesNoInputSnapsBack) {
  struct Case {
    const char* why;
    std::function<void()> refuse;
  };
  // A control takes input only when it and the group it lies in are enabled and visible, so
  // refusing the group must be enough to refuse the bar.
  const Case cases[] = {
      {"bar disabled", [&] { w.volume.SetEnabled(false); }},
      {"group disabled", [&] { w.sound.SetEnabled(false); }},
      {"group hidden", [&] { w.sound.SetVisible(false); }},
  };
  auto& bar = Widget<QScrollBar>(w.volume);
  int changes = 0;
  w.volume.OnChange = [&] { ++changes; };
  for (const Case& c : cases) {
    // Undoes whatever the case before refused, so that each case tests one reason alone.
    w.volume.SetEnabled(true);
    w.sound.SetEnabled(true);
    w.sound.SetVisible(true);
    c.refuse();
    changes = 0;
    // triggerAction works even on a bar that is disabled or hidden, so the refusal has to come
    // from the model, and the bar has to be moved back to match.
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(w.volume.Position(), 50) << c.why;
    EXPECT_EQ(bar.value(), 50) << c.why;
    // Qt keeps the slider's position apart from the bar's value, so both have to return to 50.
    EXPECT_EQ(bar.sliderPosition(), 50) << c.why;
    EXPECT_EQ(changes, 0) << c.why;
  }
}

// By the model's rule, setting a position also enables a disabled bar. The widget has to take up
// both the new value and the enabled state, while the handler still runs just once.
TEST_F(QtWindowHostTest, PositionSetByCodeRunsTheHandlerOnceAndReEnablesTheBar) {
  int changes = 0;
  w.volume.OnChange = [&] { ++changes; };
  w.volume.SetEnabled(false);
  w.volume.SetPosition(80);
  auto& bar = Widget<QScrollBar>(w.volume);
  EXPECT_EQ(bar.value(), 80);
  EXPECT_TRUE(bar.isEnabled());
  EXPECT_EQ(changes, 1);
}

TEST_F(QtWindowHostTest, ClickingTheCheckedRadioButtonRunsNothingAndKeepsItChecked) {
  int oneClicks = 0;
  int twoClicks = 0;
  w.oneTone.OnClick = [&] { ++oneClicks; };
  w.twoTones.OnClick = [&] { ++twoClicks; };
  auto& one = Widget<QRadioButton>(w.oneTone);
  auto& two = Widget<QRadioButton>(w.twoTones);

  // With autoExclusive off, Qt unchecks a checked radio button that is clicked. The host has to
  // check it again, and since the model did not change, no click handler may run.
  one.click();
  EXPECT_TRUE(one.isChecked());
  EXPECT_TRUE(w.oneTone.Checked());
  EXPECT_EQ(oneClicks, 0);

  two.click();
  EXPECT_TRUE(two.isChecked());
  EXPECT_FALSE(one.isChecked());
  EXPECT_TRUE(w.twoTones.Checked());
  EXPECT_FALSE(w.oneTone.Checked());
  EXPECT_EQ(twoClicks, 1);
}

TEST_F(QtWindowHostTest, RadioButtonTheModelRefusesStaysUnchecked) {
  // Hiding the group makes the model refuse input to the buttons in it. Qt has already checked the
  // button by then, so the host must undo that.
  w.tones.SetVisible(false);
  auto& two = Widget<QRadioButton>(w.twoTones);
  two.click();  // Qt clicks even a hidden button
  EXPECT_FALSE(two.isChecked());
  EXPECT_FALSE(w.twoTones.Checked());
}

TEST_F(QtWindowHostTest, CheckBoxClickTogglesTheModel) {
  int clicks = 0;
  w.mute.OnClick = [&] { ++clicks; };
  auto& box = Widget<QCheckBox>(w.mute);
  box.click();
  EXPECT_TRUE(w.mute.Checked());
  EXPECT_TRUE(box.isChecked());
  box.click();
  EXPECT_FALSE(w.mute.Checked());
  EXPECT_FALSE(box.isChecked());
  EXPECT_EQ(clicks, 2);
}

TEST_F(QtWindowHostTest, ButtonInAHiddenGroupTakesNoClick) {
  int clicks = 0;
  w.hiddenButton.OnClick = [&] { ++clicks; };
  auto& button = Widget<QPushButton>(w.hiddenButton);
  // isVisible is false for every widget until its window shows, so without this call the next
  // check would pass whatever the group's state was.
  host.Show();
  EXPECT_FALSE(button.isVisible());
  button.click();
  EXPECT_EQ(clicks, 0);

  w.hidden.SetVisible(true);
  EXPECT_TRUE(button.isVisible());
  button.click();
  EXPECT_EQ(clicks, 1);
}

// A QLabel has no click of its own, so the click is made from the mouse events: the left button
// must be pressed and released over the panel, and the panel must be enabled.
TEST_F(QtWindowHostTest, PanelIsClickedByAPressAndAReleaseOverIt) {
  int clicks = 0;
  w.value.OnClick = [&] { ++clicks; };
  QWidget& panel = *host.WidgetOf(w.value);
  SendClick(panel);
  EXPECT_EQ(clicks, 1);
  SendClick(panel, QPoint(5, 5), QPoint(200, 5));  // released elsewhere
  EXPECT_EQ(clicks, 1);
  SendMouse(panel, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
  SendMouse(panel, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton);
  EXPECT_EQ(clicks, 1);
  w.value.SetEnabled(false);
  SendClick(panel);
  EXPECT_EQ(clicks, 1);
}

// Qt passes a mouse event that a widget ignores on to its parent. A press on the label must not
// reach the group box that way, while a point on the bare group is the group's own click.
TEST_F(QtWindowHostTest, ClickOnALabelIsTheLabelsNotItsGroups) {
  int groupClicks = 0;
  w.sound.OnClick = [&] { ++groupClicks; };
  SendClick(*host.WidgetOf(w.volumeLabel), QPoint(1, 1), QPoint(1, 1));
  EXPECT_EQ(groupClicks, 0);
  SendClick(*host.WidgetOf(w.sound), QPoint(100, 110), QPoint(100, 110));
  EXPECT_EQ(groupClicks, 1);
}

// The same holds for a disabled control: it takes no click itself, but it must not let the click
// through to the group behind it either.
TEST_F(QtWindowHostTest, ClickOnADisabledControlReachesNoOtherControl) {
  int groupClicks = 0;
  w.sound.OnClick = [&] { ++groupClicks; };
  w.volume.SetEnabled(false);
  SendClick(*host.WidgetOf(w.volume));
  EXPECT_EQ(groupClicks, 0);
}

TEST_F(QtWindowHostTest, MouseMoveReachesTheControlThatTakesInput) {
  int moves = 0;
  w.help.OnMouseMove = [&] { ++moves; };
  QWidget& button = *host.WidgetOf(w.help);
  SendMouse(button, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton);
  EXPECT_EQ(moves, 1);
  // Without mouse tracking Qt sends moves only while a button is held down, and the handler would
  // miss a pointer that merely passes over.
  EXPECT_TRUE(button.hasMouseTracking());
  w.help.SetVisible(false);
  SendMouse(button, QEvent::MouseMove, QPoint(4, 4), Qt::NoButton);
  EXPECT_EQ(moves, 1);
}

TEST_F(QtWindowHostTest, TypingChangesTheEditsTextAndEnterRunsItsHandler) {
  int enters = 0;
  w.entry.OnEnter = [&] { ++enters; };
  auto& edit = Widget<QLineEdit>(w.entry);
  // The edit starts with "12" and the cursor at its end, so 7 makes it "127" and two backspaces
  // leave "1". The model is read after the keys to show that it follows the typing.
  SendKey(edit, Qt::Key_7, "7");
  EXPECT_EQ(w.entry.Text(), "127");
  SendKey(edit, Qt::Key_Backspace);
  SendKey(edit, Qt::Key_Backspace);
  EXPECT_EQ(w.entry.Text(), "1");
  SendKey(edit, Qt::Key_Return);
  EXPECT_EQ(enters, 1);

  // The other direction: text set in the model reaches the widget.
  w.entry.SetText("-50");
  EXPECT_EQ(edit.text(), "-50");
}

TEST_F(QtWindowHostTest, EditThatTakesNoInputKeepsItsText) {
  int enters = 0;
  w.entry.OnEnter = [&] { ++enters; };
  // The window's own visibility is the host's business, so Qt still lets
  // the keys in while the model refuses them.
  w.form.SetVisible(false);
  auto& edit = Widget<QLineEdit>(w.entry);
  SendKey(edit, Qt::Key_7, "7");
  SendKey(edit, Qt::Key_Return);
  // Both sides are compared, since a refused key could otherwise leave the widget showing text the
  // model does not have.
  EXPECT_EQ(w.entry.Text(), "12");
  EXPECT_EQ(edit.text(), "12");
  EXPECT_EQ(enters, 0);
}

TEST_F(QtWindowHostTest, FocusGivenByCodeMovesQtsFocus) {
  host.Show();
  ASSERT_TRUE(w.form.SetFocus(&w.entry));
  // focusWidget gives the child that last received the focus in this window, and it answers even
  // when the window is not the active one.
  EXPECT_EQ(host.ClientArea().focusWidget(), host.WidgetOf(w.entry));
  ASSERT_TRUE(w.form.SetFocus(&w.help));
  EXPECT_EQ(host.ClientArea().focusWidget(), host.WidgetOf(w.help));
  // A control that cannot take input is refused the focus, and the refusal must leave Qt's focus
  // where it was.
  EXPECT_FALSE(w.form.SetFocus(&w.hiddenButton));
  EXPECT_EQ(host.ClientArea().focusWidget(), host.WidgetOf(w.help));
}

// A window whose start state is set up before it has a host: the control
// the model gave the focus has Qt's focus once the host is made.
TEST(QtWindowHostLifetimeTest, FocusGivenBeforeTheHostIsQtsOnceItIsMade) {
  testing::SmallWindow other;
  // Given while no host is listening, so the host cannot learn of it from a notice and has to read
  // the focus from the model when it is made.
  ASSERT_TRUE(other.form.SetFocus(&other.help));
  QtSurface otherSurface(other.form.ClientWidth(), other.form.ClientHeight());
  QtWindowHost otherHost(other.form, otherSurface, QtWindowHost::WidgetCreation::ShownFirst);
  otherHost.Show();
  EXPECT_EQ(otherHost.ClientArea().focusWidget(), otherHost.WidgetOf(other.help));
}

TEST_F(QtWindowHostTest, FocusMovedByTheUserReachesTheModel) {
  host.Show();
  QApplication::setActiveWindow(&host.ClientArea());
  // Qt reports focus changes only in the active window, and the window system may take a moment to
  // make it active, so the test waits for up to 500 ms.
  ASSERT_TRUE(testing::ProcessEventsUntil(
      [&] { return QApplication::activeWindow() == &host.ClientArea(); }, 500));
  host.WidgetOf(w.entry)->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(w.form.Focused(), &w.entry);
}

TEST(QtWindowHostLifetimeTest, HostDetachesTheSurfaceAndItsWidgetsWhenGone) {
  testing::SmallWindow other;
  QtSurface otherSurface(other.form.ClientWidth(), other.form.ClientHeight());
  { QtWindowHost otherHost(other.form, otherSurface); }
  // The host is gone by now while the window and the surface live on. If the surface were still
  // attached to the window's drawing, the red line below would change the image.
  const QImage before = otherSurface.Image();
  other.form.Drawing().SetPen(kRed, 3);
  other.form.Drawing().MoveTo(10, 10);
  other.form.Drawing().LineTo(100, 10);
  EXPECT_EQ(otherSurface.Image(), before);
  // No observer is left to tell of these.
  other.value.SetCaption("0");
  // The focus still moves in the model with no host to carry it to a widget.
  EXPECT_TRUE(other.form.SetFocus(&other.entry));
}

}  // namespace
}  // namespace klangvirke::platform
