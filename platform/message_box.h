// A modal message box with one OK button; Show returns once the user has
// closed it.
#pragma once

#include <string>

namespace klangvirke::platform {

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void Show(const std::string& text) = 0;
};

}  // namespace klangvirke::platform
