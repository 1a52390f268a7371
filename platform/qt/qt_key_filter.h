// The keyboard on the window's widgets. Tab and Shift+Tab move the focus
// along the model's Tab chain; on every control but an edit a key does what
// platform/control_keys.h says, through the model's User... operations, and
// Qt's own handling of that key is held back. An edit's typing, Backspace,
// Ctrl+A and Enter are left to Qt's line edit (see qt_user_input.h); its
// Escape goes to the model.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <unordered_map>

#include "platform/control.h"

namespace klangvirke::platform {

class QtKeyFilter final : public QObject {
 public:
  // moveFocus(forward) moves the focus one step along the Tab chain.
  explicit QtKeyFilter(std::function<void(bool forward)> moveFocus)
      : moveFocus_(std::move(moveFocus)) {}

  // Watches widget, which shows control.
  void Watch(QWidget& widget, Control& control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(bool)> moveFocus_;
  std::unordered_map<const QObject*, Control*> controls_;
};

}  // namespace klangvirke::platform
