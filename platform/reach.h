// Where the mouse can reach a control. Controls stack as in a desktop
// window: a child lies above its parent and is seen only inside its
// parent's rectangle; among siblings a later one lies above an earlier one,
// and labels, drawn on their parent's surface, lie beneath every other
// kind. Nothing lies outside the window's client area.
//
// The headless clicks of the script tool and the keyboard's Tab chain both
// go by this one definition of what a user can reach.
#pragma once

#include <optional>

#include "platform/control.h"
#include "platform/window.h"

namespace klangvirke::platform {

struct ClientPoint {
  int x = 0;
  int y = 0;
};

// The control a click at point of the window's client area lands on: the
// window itself where no shown control lies; null outside the client area.
const Control* ControlAt(const Window& window, ClientPoint point);

// A point of the client area where a click lands on control, the centre of
// its visible part if that is uncovered; nothing when the control is
// hidden, covered all over or outside what its parents and the window show.
std::optional<ClientPoint> ReachablePoint(const Window& window, const Control& control);

// Whether some point of the client area shows control: a click there lands
// on it.
bool MouseReaches(const Window& window, const Control& control);

}  // namespace klangvirke::platform
