// Brings a control's widget up to date with the control. The widget's
// signals are blocked meanwhile, so that no update reads as user input.
#pragma once

#include <QWidget>

#include "platform/control.h"

namespace klangvirke::platform {

// One property, as the control's observer is told of it. For the window
// the widget is its client area.
void SyncWidget(const Control& control, QWidget& widget, Property what);

// Every property, for a new widget.
void SyncAllProperties(const Control& control, QWidget& widget);

}  // namespace klangvirke::platform
