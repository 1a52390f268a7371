// The program's menu bar on its window: the menu entries wired to what
// they do in this window.
#pragma once

#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_window_host.h"
#include "window/form1.h"

namespace klangvirke {

// Needs the host not shown yet; host, form and messages must outlive it.
void InstallProgramMenu(platform::QtWindowHost& host, TForm1& form,
                        platform::QtMessageBox& messages);

}  // namespace klangvirke
