/*
 * Filters key presses on the watched widgets and turns them into the model's keys. Tab moves the
 * focus through the callback, and the other known keys go to PressKeyOn with the control the
 * widget shows. Returning true keeps a press from Qt; returning false lets the widget handle it.
 */
#include "platform/qt/qt_key_filter.h"

#include <QKeyEvent>
#include <optional>

#include "platform/control_keys.h"

namespace klangvirke::platform {
namespace {

// The model's key for a key press; none for a key it does not know, or
// one held with Ctrl, Alt or Meta.
std::optional<Key> KeyOf(const QKeyEvent& event) {
  // Keypad presses carry a modifier of their own that is not in this mask, so they still count.
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return std::nullopt;
  }
  const bool shift = event.modifiers() & Qt::ShiftModifier;
  switch (event.key()) {
    case Qt::Key_Tab:
      return shift ? Key::ShiftTab : Key::Tab;
    // Qt usually reports Shift+Tab as Backtab, so both forms give ShiftTab.
    case Qt::Key_Backtab:
      return Key::ShiftTab;
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    case Qt::Key_PageUp:
      return Key::PageUp;
    case Qt::Key_PageDown:
      return Key::PageDown;
    case Qt::Key_Home:
      return Key::Home;
    case Qt::Key_End:
      return Key::End;
    case Qt::Key_F1:
      return Key::F1;
    default:
      return std::nullopt;
  }
}

}  // namespace

void QtKeyFilter::Watch(QWidget& widget, Control& control) {
  // Only the pointer is kept and no entry is removed, so control must live as long as widget can
  // get keys.
  controls_[&widget] = &control;
  widget.installEventFilter(this);
}

bool QtKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) {
    return false;
  }
  const auto found = controls_.find(watched);
  const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
  const std::optional<Key> key = KeyOf(keyEvent);
  if (found == controls_.end() || !key) {
    return false;
  }
  // Handled before the control's kind is looked at, so Tab leaves an edit too.
  if (*key == Key::Tab || *key == Key::ShiftTab) {
    moveFocus_(*key == Key::Tab);
    return true;
  }
  Control& control = *found->second;
  if (control.Kind() == ControlKind::Edit) {
    return (*key == Key::Escape || *key == Key::F1) && PressKeyOn(control, *key);
  }
  // A click is one press of the key, however long it is held.
  if (keyEvent.isAutoRepeat() && (*key == Key::Space || *key == Key::Enter)) {
    // Holding Space on a button reaches PressKeyOn once; the repeats are swallowed here, except on
    // the window itself, where they go on to Qt. Repeated arrow keys still act.
    return control.Kind() != ControlKind::Window;
  }
  return PressKeyOn(control, *key);
}

}  // namespace klangvirke::platform
