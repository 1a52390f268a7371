// The program's window as the real program shows it: TForm1 with its Qt
// widgets, event clock and drawing surface on the offscreen platform, and
// SDL's dummy driver as the sound card; active, its curves drawn.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <cstdlib>

#include "platform/qt/qt_event_clock.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_host.h"
#include "platform/sdl/sdl_sound_service.h"
#include "window/form1.h"

namespace klangvirke::testing {

class RealWindowFixture : public ::testing::Test {
 protected:
  RealWindowFixture() : RealWindowFixture(platform::SourceTexts()) {}
  // The window speaking the language of texts.
  explicit RealWindowFixture(const platform::Texts& texts) : texts_(texts) {
    messages.SetOwner(&host.ClientArea());
    form.FormCreate();
    host.Show();
    QApplication::setActiveWindow(&host.ClientArea());
    EXPECT_TRUE(RunUntil(
        [this] {
          return QApplication::activeWindow() == &host.ClientArea() &&
                 !form.TimerOpdaterIndhyld.Enabled();
        },
        5));
  }

  // Lets the event loop run until done() holds or seconds pass.
  template <typename Condition>
  bool RunUntil(Condition done, int seconds) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < seconds * 1000) {
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
  }

  // The window's client area as the user sees it.
  QImage Shot() { return host.ClientArea().grab().toImage(); }

  // Where control's widget lies in the client area.
  QRect PlaceOf(const platform::Control& control) {
    QWidget* widget = host.WidgetOf(control);
    return {widget->mapTo(&host.ClientArea(), QPoint(0, 0)), widget->size()};
  }

  static bool SetDummyAudio() { return setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }

  bool audio = SetDummyAudio();
  const platform::Texts& texts_;
  platform::QtMessageBox messages;
  platform::SdlSoundService sound;
  TForm1 form{{messages, sound, ".", texts_}};
  platform::QtEventClock clock{form.Form1};
  platform::QtSurface surface{form.Form1.ClientWidth(), form.Form1.ClientHeight()};
  platform::QtWindowHost host{form.Form1, surface};
};

}  // namespace klangvirke::testing
