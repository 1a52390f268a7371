#include "platform/control_keys.h"

#include "platform/controls.h"
#include "platform/focus_order.h"

namespace klangvirke::platform {
namespace {

bool PressOnScrollBar(ScrollBar& bar, Key key) {
  switch (key) {
    case Key::Left:
    case Key::Up:
      bar.UserScroll(bar.Position() - bar.SmallChange());
      return true;
    case Key::Right:
    case Key::Down:
      bar.UserScroll(bar.Position() + bar.SmallChange());
      return true;
    case Key::PageUp:
      bar.UserScroll(bar.Position() - bar.LargeChange());
      return true;
    case Key::PageDown:
      bar.UserScroll(bar.Position() + bar.LargeChange());
      return true;
    case Key::Home:
      bar.UserScroll(bar.Min());
      return true;
    case Key::End:
      bar.UserScroll(bar.Max());
      return true;
    default:
      return false;
  }
}

bool ClickOn(Control& control) {
  control.UserClick();
  return true;
}

}  // namespace

bool PressKeyOn(Control& control, Key key) {
  switch (control.Kind()) {
    case ControlKind::HorizontalScrollBar:
    case ControlKind::VerticalScrollBar:
      return PressOnScrollBar(static_cast<ScrollBar&>(control), key);
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
      return key == Key::Space && ClickOn(control);
    case ControlKind::PushButton:
    case ControlKind::BitmapButton:
    case ControlKind::Panel:
      return CanHoldFocus(control) && (key == Key::Space || key == Key::Enter) && ClickOn(control);
    default:
      return false;
  }
}

}  // namespace klangvirke::platform
