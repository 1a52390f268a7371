#include "platform/window.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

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

bool Window::Restack(const std::vector<Control*>& order) {
  if (order.size() != all_.size()) {
    return false;
  }
  std::unordered_map<const Control*, std::size_t> place;
  for (std::size_t i = 0; i < order.size(); ++i) {
    place.emplace(order[i], i);
  }
  for (const Control* c : all_) {
    if (!place.contains(c)) {
      return false;  // a control left out (or one given twice)
    }
  }
  all_ = order;
  auto byPlace = [&](const Control* a, const Control* b) { return place.at(a) < place.at(b); };
  std::stable_sort(children_.begin(), children_.end(), byPlace);
  for (Control* c : all_) {
    std::stable_sort(c->children_.begin(), c->children_.end(), byPlace);
  }
  return true;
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
  // Shown and at once hidden again the panel would paint nothing; clearing
  // its rectangle repaints what lies under it all the same, without a show
  // and a hide for every host (and screen reader) to follow.
  erasePanel.SetVisible(false);
  Drawing().Clear(erasePanel.Left(), erasePanel.Top(), erasePanel.Width(), erasePanel.Height());
}

void Window::Announce(const std::string& text) {
  if (text.empty() || !announcing_) {
    return;
  }
  if (announcements_.size() == kAnnouncementsKept) {
    announcements_.erase(announcements_.begin());
  }
  announcements_.push_back(text);
  Notify(Property::Announcement);
}

void Window::SetKeyboardTrap(const Control* container, std::function<void()> onEscape) {
  trap_ = container;
  trapEscape_ = std::move(onEscape);
}

void Window::ClearKeyboardTrap() {
  trap_ = nullptr;
  trapEscape_ = nullptr;
}

const Control* Window::KeyboardTrap() const {
  return trap_ != nullptr && trap_->Shown() ? trap_ : nullptr;
}

bool Window::EscapeInTrap(const Control& control) {
  const Control* trap = KeyboardTrap();
  for (const Control* c = &control; trap != nullptr && c != nullptr; c = c->Parent()) {
    if (c == trap) {
      if (trapEscape_) {
        // The handler may clear the trap, and with it this function object.
        const std::function<void()> escape = trapEscape_;
        escape();
      }
      return true;
    }
  }
  return false;
}

}  // namespace klangvirke::platform
