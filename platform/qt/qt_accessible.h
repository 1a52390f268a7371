// What the window's widgets tell a screen reader, from the control model.
// Every widget but an edit's and a group box's gets an accessible interface
// of its own, built from its control:
//   - the window reads as a frame (with a menu bar, the frame that holds it
//     and the client area), with the drawings on its surface as images
//     among the client area's children (Window::DescribeFigures);
//   - a scroll bar reads as a slider, named after the label beside it, with
//     its value, range and step in the units the window shows
//     (platform/accessible_value.h); setting the value, Increase and
//     Decrease act as the keys do;
//   - a clickable value panel reads as a push button whose name holds the
//     text it shows, with the press action only;
//   - buttons press, radio buttons and the check box read checked or not
//     and press or toggle, all through the model's user operations and
//     under its rules;
//   - a panel that announces changes (the help panel) reads as a
//     notification with its heading as name and its text as description,
//     and is announced when its text changes.
// A control a user cannot see or reach (hidden, covered, or outside the
// client area) is not offered: it reads as invisible, is not focusable, and
// has no name, description or action, so no internal name reaches a
// screen reader.
#pragma once

#include <QWidget>

#include "platform/control.h"

namespace klangvirke::platform {

// Makes Qt build the accessible interfaces above. Needs a QApplication;
// once is enough, and later calls do nothing.
void InstallAccessibleInterfaces();

// A dialog that shows information the user asked for reads as a dialog, not
// as an alert as Qt's message box does.
void MarkAsInformationDialog(QWidget& dialog);

// Widget shows control; its accessible interface reads control. Until the
// widget is destroyed.
void AttachAccessible(QWidget& widget, Control& control);

// While one lives, the scroll bar a user moves (the window's focused one)
// offers no value interface, so that the value event Qt's own scroll bar
// sends as it takes the new position says nothing: the window announces
// the value as it shows it instead (Window::Announce).
class QuietFocusedValue {
 public:
  explicit QuietFocusedValue(const Control& bar);
  ~QuietFocusedValue();
  QuietFocusedValue(const QuietFocusedValue&) = delete;
  QuietFocusedValue& operator=(const QuietFocusedValue&) = delete;

 private:
  bool quiet_;
};

// Brings the widget's accessible name up to date with the control and tells
// a listening screen reader of a new name or value.
void SyncAccessible(const Control& control, QWidget& widget);

// Has a listening screen reader say text once: the window's announcement
// (Window::Announce), read from a notification in a status bar among the
// client area's children.
void Speak(QWidget& client, const QString& text);

// Tells a listening screen reader that the announcing control's text has
// changed, so that it reads the new text.
void Announce(const Control& control, QWidget& widget);

}  // namespace klangvirke::platform
