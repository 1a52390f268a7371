#include "platform/headless/keyboard.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace klangvirke::platform {
namespace {

constexpr std::array<std::pair<std::string_view, Key>, 15> kKeyNames{{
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
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

bool IsScrollBar(const Control& control) {
  return control.Kind() == ControlKind::HorizontalScrollBar ||
         control.Kind() == ControlKind::VerticalScrollBar;
}

bool FocusableKind(const Control& control) {
  switch (control.Kind()) {
    case ControlKind::PushButton:
    case ControlKind::BitmapButton:
    case ControlKind::HorizontalScrollBar:
    case ControlKind::VerticalScrollBar:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::Edit:
      return true;
    case ControlKind::Panel:
      return static_cast<bool>(control.OnClick);
    default:
      return false;
  }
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

bool TakesFocus(const Control& control) {
  return FocusableKind(control) && control.TakesInput();
}

void FocusAndClick(Window& window, Control& control) {
  if (TakesFocus(control)) {
    window.SetFocus(&control);
  }
  control.UserClick();
}

void Keyboard::Press(Key key) {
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
  } else if (IsScrollBar(*focused)) {
    PressOnScrollBar(static_cast<ScrollBar&>(*focused), key);
  } else if (focused->Kind() == ControlKind::RadioButton ||
             focused->Kind() == ControlKind::CheckBox) {
    // Enter belongs to the window's default button, not to a choice.
    if (key == Key::Space) {
      focused->UserClick();
    }
  } else if (FocusableKind(*focused) && (key == Key::Enter || key == Key::Space)) {
    focused->UserClick();
  }
}

void Keyboard::Type(const std::string& text) {
  Edit* edit = FocusedEdit();
  if (edit == nullptr || !edit->TakesInput()) {
    return;
  }
  if (WholeTextSelected(*edit)) {
    edit->SetText("");
  }
  selectedEdit_ = nullptr;
  edit->UserType(text);
}

Edit* Keyboard::FocusedEdit() const {
  Control* focused = window_.Focused();
  return focused != nullptr && focused->Kind() == ControlKind::Edit ? static_cast<Edit*>(focused)
                                                                    : nullptr;
}

bool Keyboard::WholeTextSelected(const Edit& edit) const {
  return selectedEdit_ == &edit && edit.Text() == selectedText_;
}

void Keyboard::PressOnEdit(Edit& edit, Key key) {
  const bool selected = WholeTextSelected(edit);
  selectedEdit_ = nullptr;
  switch (key) {
    case Key::Enter:
      if (edit.OnEnter) {
        edit.OnEnter();
      }
      break;
    case Key::Backspace:
      if (selected) {
        edit.SetText("");
      } else {
        edit.UserBackspace();
      }
      break;
    case Key::SelectAll:
      selectedEdit_ = &edit;
      selectedText_ = edit.Text();
      break;
    default:
      // Caret keys only end the selection: typing always goes to the end.
      break;
  }
}

void Keyboard::PressOnScrollBar(ScrollBar& bar, Key key) {
  switch (key) {
    case Key::Left:
    case Key::Up:
      bar.UserScroll(bar.Position() - bar.SmallChange());
      break;
    case Key::Right:
    case Key::Down:
      bar.UserScroll(bar.Position() + bar.SmallChange());
      break;
    case Key::PageUp:
      bar.UserScroll(bar.Position() - bar.LargeChange());
      break;
    case Key::PageDown:
      bar.UserScroll(bar.Position() + bar.LargeChange());
      break;
    case Key::Home:
      bar.UserScroll(bar.Min());
      break;
    case Key::End:
      bar.UserScroll(bar.Max());
      break;
    default:
      break;
  }
}

// Tab goes to the next control in creation order that can hold the focus,
// wrapping round; an edit reached so has its whole text selected, as
// desktop toolkits do.
void Keyboard::MoveFocus(bool forward) {
  const auto& controls = window_.AllControls();
  const auto count = static_cast<std::ptrdiff_t>(controls.size());
  if (count == 0) {
    return;
  }
  const auto at = std::find(controls.begin(), controls.end(), window_.Focused());
  std::ptrdiff_t index = at == controls.end() ? (forward ? -1 : count) : at - controls.begin();
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    index = ((forward ? index + 1 : index - 1) % count + count) % count;
    Control* candidate = controls[static_cast<std::size_t>(index)];
    if (TakesFocus(*candidate)) {
      window_.SetFocus(candidate);
      selectedEdit_ = nullptr;
      if (candidate->Kind() == ControlKind::Edit) {
        selectedEdit_ = static_cast<Edit*>(candidate);
        selectedText_ = selectedEdit_->Text();
      }
      return;
    }
  }
}

}  // namespace klangvirke::platform
