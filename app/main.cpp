// Klangvirke: the window on Qt, its sound through SDL.
#include <QApplication>
#include <QIcon>

#include "app/save_shortcut.h"
#include "platform/decimal_separator.h"
#include "platform/qt/qt_event_clock.h"
#include "platform/qt/qt_look.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_host.h"
#include "platform/sdl/sdl_sound_service.h"
#include "window/form1.h"

int main(int argc, char** argv) {
  using namespace klangvirke;
  QApplication app(argc, argv);
  QApplication::setApplicationName("Klangvirke");
  // Lets the desktop match the window to its desktop file and icon.
  QGuiApplication::setDesktopFileName("dk.klangvirke.Klangvirke");
  // On X11 the desktop file does not give the window its icon; the window
  // manager and taskbar read it from the window itself.
  QApplication::setWindowIcon(QIcon(":/icons/dk.klangvirke.Klangvirke.png"));
  platform::ApplyClassicLook(app);
  platform::QtMessageBox messages;
  platform::SdlSoundService sound;
  TForm1 form({messages, sound, platform::UserDecimalSeparator()});
  platform::QtEventClock clock(form.Form1);
  platform::QtSurface surface(form.Form1.ClientWidth(), form.Form1.ClientHeight());
  platform::QtWindowHost host(form.Form1, surface);
  messages.SetOwner(&host.ClientArea());
  form.FormCreate();
  InstallSaveShortcut(host.ClientArea(), form, messages);
  host.Show();
  return QApplication::exec();
}
