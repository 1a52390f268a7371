// The keyboard of the headless back end: key presses and typed text reach
// the control that has the focus, as they would in a real window. Tests and
// the script tool share it, so both drive the window the same way. Tab
// follows the window's Tab chain (platform/focus_order.h) and the keys on
// other controls than edits act as platform/control_keys.h says, as they do
// in the Qt back end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/focus_order.h"
#include "platform/keys.h"
#include "platform/window.h"

namespace klangvirke::platform {

// The key of a name as a user writes it ("Enter", "PageUp", "Ctrl+A"),
// case ignored; nothing for a name that is not a key.
std::optional<Key> KeyNamed(std::string_view name);
// Every key name KeyNamed knows, separated by ", ".
std::string KeyNames();

// A user's left click: a control that can hold the focus gets it first, as
// the mouse button goes down, and then the click runs.
void FocusAndClick(Window& window, Control& control);

class Keyboard {
 public:
  explicit Keyboard(Window& window) : window_(window) {}

  void Press(Key key);
  // Text typed into the focused edit; nothing when no edit has the focus.
  // A selected text (Ctrl+A, or selected by the program) is replaced.
  void Type(const std::string& text);

 private:
  Edit* FocusedEdit() const;
  void PressOnEdit(Edit& edit, Key key);
  void MoveFocus(bool forward);

  Window& window_;
};

}  // namespace klangvirke::platform
