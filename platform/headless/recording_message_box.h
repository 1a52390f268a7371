// A message box that records every text instead of showing it.
#pragma once

#include <string>
#include <vector>

#include "platform/message_box.h"

namespace klangvirke::platform {

class RecordingMessageBox final : public MessageBox {
 public:
  void Show(const std::string& text) override { shown_.push_back(text); }
  const std::vector<std::string>& Shown() const { return shown_; }
  void Clear() { shown_.clear(); }

 private:
  std::vector<std::string> shown_;
};

}  // namespace klangvirke::platform
