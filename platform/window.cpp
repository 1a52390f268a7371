/*
 * Looks up controls by name, moves the keyboard focus and supplies the drawing surface, which
 * discards all drawing while none is attached.
 */
#include "platform/window.h"

namespace klangvirke::platform {
namespace {

// Drawing goes nowhere until a back end attaches its surface.
class NoSurface final : public Surface {
 public:
  void SetPen(Color, int) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Clear(int, int, int, int) override {}
};

}  // namespace

Control* Window::Find(const std::string& name) const {
  for (Control* c : all_) {
    if (c->Name() == name) {
      return c;
    }
  }
  return nullptr;
}

bool Window::SetFocus(Control* control) {
  if (control == nullptr || !control->TakesInput()) {
    return false;
  }
  // The test of the kind makes the downcast valid. Giving the focus again to the same edit keeps
  // its selection.
  if (focused_ != nullptr && focused_ != control && focused_->Kind() == ControlKind::Edit) {
    static_cast<Edit*>(focused_)->Deselect();
  }
  // Set before the notification, so that an observer asking Focused() gets the new control.
  focused_ = control;
  Notify(Property::Focus);
  return true;
}

Surface& Window::Drawing() {
  static NoSurface nowhere;
  return surface_ != nullptr ? *surface_ : nowhere;
}

void Window::EraseUnder(Panel& erasePanel) {
  erasePanel.SetVisible(true);
  erasePanel.SetVisible(false);
  Drawing().Clear(erasePanel.Left(), erasePanel.Top(), erasePanel.Width(), erasePanel.Height());
}

}  // namespace klangvirke::platform
