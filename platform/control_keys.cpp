/*
 * Turns a key press into the matching user action on a control. PressKeyOn offers the key to the
 * window first, for F1 and the trap's Escape, then picks a handler by the control's kind. The
 * returned bool tells whether the key is used up, not whether anything changed.
 */
#include "platform/control_keys.h"

#include "platform/controls.h"
#include "platform/focus_order.h"
#include "platform/window.h"

namespace klangvirke::platform {
namespace {

// The keys go by the value the window shows, whichever way the bar stands:
// a bar whose position grows as its value falls (a partial's level) moves
// its position the other way.
bool PressOnScrollBar(ScrollBar& bar, Key key) {
  // With offset 1 and factor -0.01, position 40 shows 0.60; up is -1, so Key::Up with a small
  // change of 1 goes to 39 and shows 0.61.
  const int up = bar.Scale().factor >= 0 ? 1 : -1;
  switch (key) {
    case Key::Right:
    case Key::Up:
      // The sum may lie outside the range: SetPosition clamps it, so a step near an end stops at
      // the limit.
      bar.UserScroll(bar.Position() + up * bar.SmallChange());
      return true;
    case Key::Left:
    case Key::Down:
      bar.UserScroll(bar.Position() - up * bar.SmallChange());
      return true;
    case Key::PageUp:
      bar.UserScroll(bar.Position() + up * bar.KeyPageChange());
      return true;
    case Key::PageDown:
      bar.UserScroll(bar.Position() - up * bar.KeyPageChange());
      return true;
    case Key::Home:
      bar.UserScroll(up > 0 ? bar.Min() : bar.Max());
      return true;
    case Key::End:
      bar.UserScroll(up > 0 ? bar.Max() : bar.Min());
      return true;
    default:
      return false;
  }
}

bool ClickOn(Control& control) {
  control.UserClick();
  return true;
}

Window* WindowOf(Control& control) {
  Control* root = &control;
  while (root->Parent() != nullptr) {
    root = root->Parent();
  }
  return root->Kind() == ControlKind::Window ? static_cast<Window*>(root) : nullptr;
}

// The arrow keys move the choice within the group, as a click on the
// neighbour does.
bool MoveChoice(RadioButton& radio, bool forward) {
  Window* window = WindowOf(radio);
  if (window == nullptr || !radio.TakesInput()) {
    return true;
  }
  Control* next = NextInRadioGroup(*window, radio, forward);
  // The focus moves first and its result gates the click: if the window refuses it, the choice
  // stays where it was.
  if (next != nullptr && next != &radio && window->SetFocus(next)) {
    next->UserClick();
  }
  return true;
}

bool PressOnRadioButton(RadioButton& radio, Key key) {
  switch (key) {
    case Key::Space:
      return ClickOn(radio);
    case Key::Left:
    case Key::Up:
      return MoveChoice(radio, false);
    case Key::Right:
    case Key::Down:
      return MoveChoice(radio, true);
    default:
      return false;
  }
}

bool PressOnEdit(Edit& edit, Key key) {
  if (key != Key::Escape) {
    return false;
  }
  // OnEscape is called directly rather than through a User... operation, so input has to be tested
  // here.
  if (edit.TakesInput() && edit.OnEscape) {
    edit.OnEscape();
  }
  return true;
}

}  // namespace

bool PressKeyOn(Control& control, Key key) {
  if (Window* window = WindowOf(control); window != nullptr) {
    if (key == Key::F1) {
      if (window->OnHelpKey) {
        window->OnHelpKey();
      }
      return true;
    }
    // Comes before the choice by kind, so inside the trap Escape goes to the window ahead of an
    // edit's own OnEscape.
    if (key == Key::Escape && window->EscapeInTrap(control)) {
      return true;
    }
  }
  switch (control.Kind()) {
    case ControlKind::HorizontalScrollBar:
    case ControlKind::VerticalScrollBar:
      return PressOnScrollBar(static_cast<ScrollBar&>(control), key);
    case ControlKind::RadioButton:
      return PressOnRadioButton(static_cast<RadioButton&>(control), key);
    case ControlKind::CheckBox:
      return key == Key::Space && ClickOn(control);
    case ControlKind::Edit:
      return PressOnEdit(static_cast<Edit&>(control), key);
    case ControlKind::PushButton:
    case ControlKind::BitmapButton:
    case ControlKind::Panel:
      // The order of the tests matters: a control that cannot hold the focus, or another key,
      // gives false without a click, whereas a click refused by UserClick still uses up the key.
      return CanHoldFocus(control) && (key == Key::Space || key == Key::Enter) && ClickOn(control);
    default:
      return false;
  }
}

}  // namespace klangvirke::platform
