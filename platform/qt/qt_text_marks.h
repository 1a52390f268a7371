// Moves a control that marks a part of another control's text (a badge over
// a placeholder, an index after its letter) across to where Qt's face draws
// that part; its height in the window stays the layout's.
#pragma once

#include <QLabel>
#include <QWidget>

#include "platform/control.h"

namespace klangvirke::platform {

// Leaves marker where it is when text does not show the part.
void PlaceOnTextMark(QWidget& marker, const QLabel& text, const TextMark& mark);

}  // namespace klangvirke::platform
