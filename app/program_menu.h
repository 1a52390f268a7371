// The program's menu bar on its window: the menu entries wired to what
// they do in this window.
#pragma once

#include "app/sound_picture_feed.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_window_host.h"
#include "window/form1.h"

namespace klangvirke {

// Needs the host not shown yet; host, form, messages and feed must outlive
// it. The sound's picture shows the sounds that pass through feed; without
// one it shows none.
void InstallProgramMenu(platform::QtWindowHost& host, TForm1& form,
                        platform::QtMessageBox& messages, SoundPictureFeed* feed = nullptr);

}  // namespace klangvirke
