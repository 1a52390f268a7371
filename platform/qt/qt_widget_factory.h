// One Qt widget for each kind of control, set up with what never changes:
// radio buttons that leave the checking to the model, plain-text labels and
// centred panel captions, mouse tracking for the mouse-move events, and the
// focus taken by a click only where the model lets a control hold it.
#pragma once

#include <QWidget>

#include "platform/control.h"

namespace klangvirke::platform {

// A new widget for control, a child of parent; none for a timer or the
// window itself. The widget is named after the control.
QWidget* CreateWidgetFor(Control& control, QWidget* parent);

}  // namespace klangvirke::platform
