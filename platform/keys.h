// The keys a user presses on the window, whatever keyboard a back end reads
// them from.
#pragma once

namespace klangvirke::platform {

enum class Key {
  Enter,
  Escape,
  Tab,
  ShiftTab,
  Space,
  Backspace,
  Left,
  Right,
  Up,
  Down,
  PageUp,
  PageDown,
  Home,
  End,
  SelectAll,  // Ctrl+A
  F1,         // the help, wherever the focus is
};

}  // namespace klangvirke::platform
