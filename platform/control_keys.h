// What a key does to the focused control; of an edit's keys only Escape
// (typing is left to each back end's own text field). A key does
// what the matching mouse action does, through the same User... operation
// and so under the same rules: a hidden, disabled or locked control takes
// nothing.
//
//   scroll bar             by the value it shows (its scale): Right, Up /
//                          Left, Down raise / lower it by one small step;
//                          PageUp / PageDown by the bar's key page step;
//                          Home / End: to the lowest / highest value
//   button, clickable      Space and Enter click it
//   panel
//   radio button           Space clicks it; Left, Up / Right, Down move the
//                          focus to the previous / next radio button of its
//                          group and click that one; Enter is left to the
//                          window
//   check box              Space clicks it; Enter is left to the window
//   edit                   Escape runs its Escape action
//   any control            F1 runs the window's help key; Escape inside the
//                          window's keyboard trap runs the trap's Escape
#pragma once

#include "platform/control.h"
#include "platform/keys.h"

namespace klangvirke::platform {

// Carries out key on control. Returns whether the key is one that control's
// kind answers, even when the control refused it, so that a back end keeps
// such a key from doing anything else.
bool PressKeyOn(Control& control, Key key);

}  // namespace klangvirke::platform
