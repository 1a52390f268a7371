/*
 * Reports mouse moves on watched widgets to their controls and leaves the events to Qt. For the
 * kinds without a click signal it consumes left-button events: pressed_ remembers the widget
 * pressed, and a release clicks only if it reaches that same widget.
 */
#include "platform/qt/qt_mouse_filter.h"

#include <QMouseEvent>

namespace klangvirke::platform {
namespace {

bool ClickedThroughFilter(ControlKind kind) {
  return kind == ControlKind::Window || kind == ControlKind::GroupBox ||
         kind == ControlKind::Label || kind == ControlKind::Panel;
}

}  // namespace

void QtMouseFilter::Watch(QWidget& widget, Control& control) {
  controls_[&widget] = &control;
  widget.installEventFilter(this);
}

bool QtMouseFilter::eventFilter(QObject* watched, QEvent* event) {
  const auto found = controls_.find(watched);
  if (found == controls_.end()) {
    return false;
  }
  Control& control = *found->second;
  if (event->type() == QEvent::MouseMove) {
    control.UserMouseMove();
    return false;
  }
  return ClickedThroughFilter(control.Kind()) && Click(watched, control, *event);
}

// A press and a release of the left button over the same widget make a
// click, as with a push button. Returns whether the event was used.
bool QtMouseFilter::Click(const QObject* watched, Control& control, QEvent& event) {
  const QEvent::Type type = event.type();
  // A double click's second press arrives as MouseButtonDblClick; counting it as a press makes two
  // quick clicks give two UserClick calls.
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseButtonRelease) {
    return false;
  }
  const auto& mouse = static_cast<const QMouseEvent&>(event);
  if (mouse.button() != Qt::LeftButton) {
    return false;
  }
  if (type != QEvent::MouseButtonRelease) {
    pressed_ = watched;
    return true;
  }
  // Qt sends the release to the widget that took the press even when the pointer has left it,
  // hence the position test.
  const bool inside =
      static_cast<const QWidget*>(watched)->rect().contains(mouse.position().toPoint());
  const bool clicked = pressed_ == watched && inside;
  pressed_ = nullptr;
  if (clicked) {
    control.UserClick();
  }
  return true;
}

}  // namespace klangvirke::platform
