// The web edition's message box: a modal dialog of the page with one OK
// button and the title as its heading; Show waits (through Asyncify, the
// page dropping input to the window meanwhile) until it has been closed.
#pragma once

#include <string>

#include "platform/message_box.h"

namespace klangvirke::platform {

class WebMessageBox final : public MessageBox {
 public:
  explicit WebMessageBox(std::string title = "Klangvirke") : title_(std::move(title)) {}
  // What runs just before the box opens: the host shows the window first.
  void SetBeforeWait(void (*beforeWait)(void*), void* context);
  void Show(const std::string& text) override;

 private:
  std::string title_;
  void (*beforeWait_)(void*) = nullptr;
  void* beforeWaitContext_ = nullptr;
};

}  // namespace klangvirke::platform
