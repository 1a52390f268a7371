/*
 * Shows a text in a dialog of the page and holds the caller until its promise settles.
 */
#include "platform/web/web_message_box.h"

#include <emscripten.h>

// Both strings are copied into JavaScript before the await suspends the program.
EM_ASYNC_JS(void, klangvirke_show_message, (const char* title, const char* text),
            { await Module["page"].showMessage(UTF8ToString(title), UTF8ToString(text)); });

namespace klangvirke::platform {

void WebMessageBox::SetBeforeWait(void (*beforeWait)(void*), void* context) {
  beforeWait_ = beforeWait;
  beforeWaitContext_ = context;
}

void WebMessageBox::Show(const std::string& text) {
  if (beforeWait_ != nullptr) {
    beforeWait_(beforeWaitContext_);
  }
  klangvirke_show_message(title_.c_str(), text.c_str());
}

}  // namespace klangvirke::platform
