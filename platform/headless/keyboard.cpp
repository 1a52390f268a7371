/*
 * Turns key presses, typed text and clicks into calls on the window's controls. Press takes the
 * Tab keys first, since they move the focus itself, and sends other keys to the focused control:
 * an edit handles its own in PressOnEdit, the rest go to the shared PressKeyOn. The window is
 * asked for the focused control at each call, so a handler may move the focus between two keys.
 */
#include "platform/headless/keyboard.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/control_keys.h"

namespace klangvirke::platform {
namespace {

// The array's size must match the list: with a larger size the spare entries have an empty name,
// which KeyNamed would find for an empty string.
constexpr std::array<std::pair<std::string_view, Key>, 16> kKeyNames{{
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
    {"Tab", Key::Tab},
    {"Shift+Tab", Key::ShiftTab},
    {"Space", Key::Space},
    {"Backspace", Key::Backspace},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"Home", Key::Home},
    {"End", Key::End},
    {"Ctrl+A", Key::SelectAll},
    {"F1", Key::F1},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Both ends are given, so texts of different length differ: "Page" does not match "PageUp".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  for (const auto& [keyName, key] : kKeyNames) {
    if (SameIgnoringCase(keyName, name)) {
      return key;
    }
  }
  return std::nullopt;
}

std::string KeyNames() {
  std::string names;
  for (const auto& entry : kKeyNames) {
    if (!names.empty()) {
      names += ", ";
    }
    names += entry.first;
  }
  return names;
}

void FocusAndClick(Window& window, Control& control) {
  if (TakesFocus(control)) {
    window.SetFocus(&control);
  }
  control.UserClick();
}

void Keyboard::Press(Key key) {
  // Tab must work with nothing focused or a focused control that takes no input, so it comes
  // before the check below.
  if (key == Key::Tab || key == Key::ShiftTab) {
    MoveFocus(key == Key::Tab);
    return;
  }
  Control* focused = window_.Focused();
  if (focused == nullptr || !focused->TakesInput()) {
    return;
  }
  if (focused->Kind() == ControlKind::Edit) {
    PressOnEdit(static_cast<Edit&>(*focused), key);
  } else {
    PressKeyOn(*focused, key);
  }
}

void Keyboard::Type(const std::string& text) {
  Edit* edit = FocusedEdit();
  if (edit == nullptr || !edit->TakesInput()) {
    return;
  }
  edit->UserType(text);
}

Edit* Keyboard::FocusedEdit() const {
  Control* focused = window_.Focused();
  return focused != nullptr && focused->Kind() == ControlKind::Edit ? static_cast<Edit*>(focused)
                                                                    : nullptr;
}

void Keyboard::PressOnEdit(Edit& edit, Key key) {
  switch (key) {
    case Key::Enter:
      // The selection is ended before the handler runs, so OnEnter sees the edit without it.
      edit.Deselect();
      if (edit.OnEnter) {
        edit.OnEnter();
      }
      break;
    case Key::Backspace:
      edit.UserBackspace();
      break;
    case Key::SelectAll:
      edit.SelectAll();
      break;
    case Key::Escape:
    case Key::F1:
      PressKeyOn(edit, key);
      break;
    default:
      // Caret keys only end the selection: typing always goes to the end.
      edit.Deselect();
      break;
  }
}

// Tab goes along the window's Tab chain; an edit reached so has its whole
// text selected, as desktop toolkits do.
void Keyboard::MoveFocus(bool forward) {
  Control* next = NextInTabChain(window_, window_.Focused(), forward);
  // The text is selected only when SetFocus returns true for the new control.
  if (next != nullptr && window_.SetFocus(next) && next->Kind() == ControlKind::Edit) {
    static_cast<Edit*>(next)->SelectAll();
  }
}

}  // namespace klangvirke::platform
