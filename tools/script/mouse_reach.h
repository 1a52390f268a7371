// Where the mouse can reach a control. Controls stack as in a desktop
// window: a child lies above its parent and is seen only inside its
// parent's rectangle; among siblings a later one lies above an earlier one,
// and labels, drawn on their parent's surface, lie beneath every other
// kind. Nothing lies outside the window's client area.
#pragma once

#include <optional>

#include "platform/control.h"
#include "platform/window.h"

namespace klangvirke::script {

struct ClientPoint {
  int x = 0;
  int y = 0;
};

// The control a click at point of the window's client area lands on: the
// window itself where no shown control lies; null outside the client area.
const platform::Control* ControlAt(const platform::Window& window, ClientPoint point);

// A point of the client area where a click lands on control, the centre of
// its visible part if that is uncovered; nothing when the control is hidden, covered all over or
// outside what its parents and the window show.
std::optional<ClientPoint> ReachablePoint(const platform::Window& window,
                                          const platform::Control& control);

}  // namespace klangvirke::script
