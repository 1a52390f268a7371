/*
 * Adds to Control the state rules of the single kinds. SetPosition and a radio button's SetChecked
 * run their handlers even when code calls them, while a check box runs OnClick only from Click. In
 * each case the new state is stored and reported before the handler runs.
 */
#include "platform/controls.h"

#include <algorithm>

#include "platform/window.h"

namespace klangvirke::platform {
namespace {

Window* WindowOf(Control& control) {
  Control* root = &control;
  while (root->Parent() != nullptr) {
    root = root->Parent();
  }
  return root->Kind() == ControlKind::Window ? static_cast<Window*>(root) : nullptr;
}

}  // namespace

void Panel::SetBevelOuter(Bevel bevel) {
  if (bevel != bevel_) {
    bevel_ = bevel;
    Notify(Property::Bevel);
  }
}

void BitmapButton::SetPicture(Picture picture) {
  picture_ = std::move(picture);
  Notify(Property::Picture);
}

void ScrollBar::SetRange(int min, int max) {
  min_ = min;
  // std::clamp needs min <= max, so a smaller max is raised to min. Narrowing 0..100 at position
  // 80 to 0..50 leaves 50 and reports Value, but does not run OnChange.
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
  Notify(Property::Value);
}

void ScrollBar::SetSteps(int smallChange, int largeChange) {
  if (smallChange == smallChange_ && largeChange == largeChange_) {
    return;
  }
  smallChange_ = smallChange;
  largeChange_ = largeChange;
  Notify(Property::Value);
}

void ScrollBar::SetPosition(int position) {
  const int clamped = std::clamp(position, min_, max_);
  // This also ends the recursion when OnChange sets the same bar again to the value it already
  // has.
  if (clamped == position_) {
    return;
  }
  position_ = clamped;
  SetEnabled(true);
  Notify(Property::Value);
  if (OnChange) {
    OnChange();
  }
  // The bar a user moves says its new value as the window shows it, unit
  // and decimal separator included, once the change handler has shown it.
  if (Window* window = WindowOf(*this); window != nullptr && window->Focused() == this) {
    window->Announce(AccessibleValue().value_or(std::to_string(position_)));
  }
}

void ScrollBar::UserScroll(int position) {
  // The test belongs before SetPosition, which enables the bar: without it, dragging a disabled
  // bar would unlock it.
  if (TakesInput()) {
    SetPosition(position);
  }
}

void RadioButton::SetChecked(bool checked) {
  if (!checked) {
    if (checked_) {
      checked_ = false;
      Notify(Property::Value);
    }
    return;
  }
  if (checked_) {
    return;
  }
  if (Parent() != nullptr) {
    // Siblings are cleared first, so no observer is told of two checked buttons. The inner calls
    // take the unchecking branch, which touches no siblings, so the recursion stops there.
    for (Control* sibling : Parent()->Children()) {
      if (sibling != this && sibling->Kind() == ControlKind::RadioButton) {
        static_cast<RadioButton*>(sibling)->SetChecked(false);
      }
    }
  }
  checked_ = true;
  Notify(Property::Value);
  if (OnClick) {
    OnClick();
  }
}

void RadioButton::SetGroupName(std::string name) {
  groupName_ = std::move(name);
  Notify(Property::Accessible);
}

// OnClick is left to SetChecked; running it here too would call it twice.
void RadioButton::Click() {
  SetChecked(true);
}

void CheckBox::SetChecked(bool checked) {
  if (checked != checked_) {
    checked_ = checked;
    Notify(Property::Value);
  }
}

void CheckBox::Click() {
  SetChecked(!checked_);
  if (OnClick) {
    OnClick();
  }
}

void Edit::SetText(const std::string& text) {
  // Cleared before SetCaption, so an observer told of the new text already finds the selection
  // gone.
  selected_ = false;
  SetCaption(text);
}

void Edit::SetSelected(bool selected) {
  if (selected != selected_) {
    selected_ = selected;
    Notify(Property::Selection);
  }
}

void Edit::SelectAll() {
  SetSelected(true);
}

void Edit::Deselect() {
  SetSelected(false);
}

void Edit::UserType(const std::string& text) {
  if (TakesInput()) {
    SetText(selected_ ? text : Text() + text);
  }
}

void Edit::UserBackspace() {
  if (!TakesInput()) {
    return;
  }
  if (selected_) {
    SetText("");
    return;
  }
  if (Text().empty()) {
    return;
  }
  std::string text = Text();
  // Remove one whole UTF-8 character.
  std::size_t cut = text.size() - 1;
  // Continuation bytes have the form 10xxxxxx. For "aé", bytes 61 C3 A9, cut goes from 2 to 1,
  // stops at C3, and the erase leaves "a".
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
    --cut;
  }
  text.erase(cut);
  SetText(text);
}

void Timer::SetInterval(int ms) {
  if (ms != interval_) {
    interval_ = ms;
    Notify(Property::Value);
  }
}

}  // namespace klangvirke::platform
