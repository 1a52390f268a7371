// "Gem lyd…" (Ctrl+S): asks the desktop's file dialog where to save the
// sound of the current settings, saves it, and says in a message box when
// that failed. Nothing on the window changes.
#pragma once

#include <QWidget>

#include "platform/message_box.h"
#include "window/form1.h"

namespace klangvirke {

void AskAndSaveSound(QWidget& window, TForm1& form, platform::MessageBox& messages);

}  // namespace klangvirke
