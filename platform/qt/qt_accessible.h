// What the window's widgets tell a screen reader, from the control model:
// every widget's accessible name is its control's (Control::AccessibleName),
// and a scroll bar or value panel reads as its value the text the window
// shows for it (Control::AccessibleValue), through its accessible value
// interface, its Value text and its description. A radio button reads as a
// radio button, although Qt does not keep it exclusive.
#pragma once

#include <QWidget>

#include "platform/control.h"

namespace klangvirke::platform {

// Makes Qt build the accessible interfaces of the back end's scroll bars,
// value panels and radio buttons as above. Needs a QApplication; once is
// enough, and later calls do nothing.
void InstallAccessibleInterfaces();

// Brings the widget's accessible name and description up to date with the
// control, and tells a listening screen reader of a new value.
void SyncAccessible(const Control& control, QWidget& widget);

}  // namespace klangvirke::platform
