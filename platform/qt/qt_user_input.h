// The user's actions on a control's widget, fed to the control through the
// model's User... operations. The model decides what an action does: after
// it the widget is brought back to the model's state, so an action that the
// model refuses leaves no trace.
#pragma once

#include <QWidget>

#include "platform/control.h"

namespace klangvirke::platform {

// Buttons, scroll bars, radio buttons, check boxes and edits; the clicks of
// panels, labels and group boxes come through QtMouseFilter.
void ConnectUserInput(Control& control, QWidget& widget);

}  // namespace klangvirke::platform
