// The window's message box for the Qt back end: modal, one OK button, the
// application's title as its caption. Show returns when the user has closed
// it; the window's timers tick meanwhile.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "platform/message_box.h"

namespace klangvirke::platform {

class QtMessageBox final : public MessageBox {
 public:
  // What the box says: a message about what just happened (a screen
  // reader reads it as an alert), or information the user asked for (read
  // as a dialog: the keys, the program's version).
  enum class Kind { Alert, Information };

  // owner: the window the box is modal to and centred over; may be none.
  explicit QtMessageBox(QWidget* owner = nullptr, std::string title = "Klangvirke",
                        Kind kind = Kind::Alert);
  // For a box made before its window, as the window's services are.
  void SetOwner(QWidget* owner) { owner_ = owner; }
  void Show(const std::string& text) override;

 private:
  QPointer<QWidget> owner_;
  std::string title_;
  Kind kind_;
};

}  // namespace klangvirke::platform
