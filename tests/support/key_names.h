// The keys' names, for what a test prints of its cases.
#pragma once

#include <ostream>

#include "platform/keys.h"

namespace klangvirke::platform {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new Key without a name.
inline const char* KeyName(Key key) {
  switch (key) {
    case Key::Enter:
      return "Enter";
    case Key::Escape:
      return "Escape";
    case Key::Tab:
      return "Tab";
    case Key::ShiftTab:
      return "Shift+Tab";
    case Key::Space:
      return "Space";
    case Key::Backspace:
      return "Backspace";
    case Key::Left:
      return "Left";
    case Key::Right:
      return "Right";
    case Key::Up:
      return "Up";
    case Key::Down:
      return "Down";
    case Key::PageUp:
      return "Page Up";
    case Key::PageDown:
      return "Page Down";
    case Key::Home:
      return "Home";
    case Key::End:
      return "End";
    case Key::SelectAll:
      return "Ctrl+A";
    case Key::F1:
      return "F1";
  }
  // Reached by a value with no case above, so callers never get a null pointer to print.
  return "?";
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Key.
inline void PrintTo(Key key, std::ostream* os) {
  *os << KeyName(key);
}

}  // namespace klangvirke::platform
