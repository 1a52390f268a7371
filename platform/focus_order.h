// Which controls the Tab key visits, and in what order: every control that
// can hold the keyboard focus and that a user can reach, in reading order.
// Both back ends move the focus by this one definition.
#pragma once

#include <vector>

#include "platform/control.h"
#include "platform/window.h"

namespace klangvirke::platform {

// A kind of control that can hold the keyboard focus: buttons, scroll bars,
// radio buttons, check boxes, edits, and panels that answer a click or are
// read on focus.
bool CanHoldFocus(const Control& control);

// Of a kind that can hold the focus, and shown and enabled.
bool TakesFocus(const Control& control);

// Every shown control of the window (the window itself left out) in
// reading order, from the controls' places: among the children of one
// parent (and the controls read with it, Control::ReadWith, where they lie
// over it), the controls whose rows overlap form a line; the lines go from top
// to bottom and a line from left to right (by left edge, then top edge).
// Each control is followed by its own children, ordered so. A line starts
// with the topmost control left and takes every control that begins above
// that one's bottom edge; when it starts with a control that holds others
// (a group), the first control of the line that holds none and lies beside
// (not over) the line's groups sets that edge instead, so that a group
// beside a column of rows does not merge the rows.
// Timers take no place.
std::vector<Control*> ReadingOrder(const Window& window);

// The controls Tab visits, in reading order: those that take the focus and
// that the mouse can reach inside the client area, and only those inside the
// window's keyboard trap while one shows. The radio buttons of one
// parent form one group and one stop of the chain, at the place of the
// group's first button: the checked one, or the first in reading order when
// none of those that can be reached is checked.
std::vector<Control*> TabChain(const Window& window);

// Where an arrow key moves the choice from radio button `from`: the next
// (or previous) radio button of its group that takes the focus and can be
// reached, in reading order and wrapping round; null when there is none.
Control* NextInRadioGroup(const Window& window, const Control& from, bool forward);

// Whether the focused control is one a user can still use: it takes the
// focus and the mouse can reach it. False when no control has the focus.
bool FocusIsUsable(const Window& window);

// Gives the focus to the first control of the Tab chain, as when the
// window opens a new screen; nothing when the chain is empty.
void FocusFirstInTabChain(Window& window);

// Gives the focus to control when a user can reach it there, else to the
// first control of the Tab chain: after a control a user was on disappears.
void FocusOrFirst(Window& window, Control* control);

// Where Tab (forward) or Shift+Tab moves the focus from `from`: the next
// control of the Tab chain after it in reading order, wrapping round; a
// hidden `from` counts where it stands. From no control, Tab goes to the
// first of the chain and Shift+Tab to the last. Null when the chain is
// empty.
Control* NextInTabChain(const Window& window, const Control* from, bool forward);

}  // namespace klangvirke::platform
