// What a key does to the focused control; of an edit's keys only Escape
// (typing is left to each back end's own text field). A key does
// what the matching mouse action does, through the same User... operation
// and so under the same rules: a hidden, disabled or locked control takes
// nothing.
//
//   scroll bar             Left, Up / Right, Down: one small step back / on;
//                          PageUp / PageDown: one large step; Home / End:
//                          to the minimum / maximum
//   button, clickable      Space and Enter click it
//   panel
//   radio button           Space clicks it; Left, Up / Right, Down move the
//                          focus to the previous / next radio button of its
//                          group and click that one; Enter is left to the
//                          window
//   check box              Space clicks it; Enter is left to the window
//   edit                   Escape runs its Escape action
#pragma once

#include "platform/control.h"
#include "platform/keys.h"

namespace klangvirke::platform {

// Carries out key on control. Returns whether the key is one that control's
// kind answers, even when the control refused it, so that a back end keeps
// such a key from doing anything else.
bool PressKeyOn(Control& control, Key key);

}  // namespace klangvirke::platform
