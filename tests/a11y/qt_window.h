// The real window on Qt's offscreen platform, active and settled after its
// start-up (the curve refresh that hands the focus to the LYD button has
// run out), for tests that go through Qt's key events and accessibility
// tree. Messages and sounds are recorded.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <string>

#include "platform/headless/recording_message_box.h"
#include "platform/headless/recording_sound_service.h"
#include "platform/qt/qt_event_clock.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_host.h"
#include "tests/platform/qt_test_support.h"
#include "window/form1.h"

namespace klangvirke::testing {

class QtWindow : public ::testing::Test {
 protected:
  explicit QtWindow(std::string decimalSeparator = ".")
      : form({messages, sound, std::move(decimalSeparator)}) {
    form.FormCreate();
    host.Show();
    QApplication::setActiveWindow(&host.ClientArea());
    EXPECT_TRUE(platform::testing::ProcessEventsUntil(
        [this] {
          return QApplication::activeWindow() == &host.ClientArea() &&
                 !form.TimerOpdaterIndhyld.Enabled();
        },
        5000));
  }

  QWidget& WidgetOf(const platform::Control& control) {
    QWidget* widget = host.WidgetOf(control);
    EXPECT_NE(widget, nullptr) << control.Name();
    return widget != nullptr ? *widget : host.ClientArea();
  }

  template <typename W>
  W& WidgetAs(const platform::Control& control) {
    auto* widget = qobject_cast<W*>(&WidgetOf(control));
    EXPECT_NE(widget, nullptr) << control.Name();
    return *widget;
  }

  // Where Qt sends a key press: the window's focus widget, else the window.
  QWidget& KeyTarget() {
    QWidget* focused = host.ClientArea().focusWidget();
    return focused != nullptr ? *focused : host.ClientArea();
  }

  // A key pressed and released on the widget that has the focus.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget& target = KeyTarget();
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&target, &release);
  }

  platform::RecordingMessageBox messages;
  platform::RecordingSoundService sound;
  TForm1 form;
  platform::QtEventClock clock{form.Form1};
  platform::QtSurface surface{form.Form1.ClientWidth(), form.Form1.ClientHeight()};
  platform::QtWindowHost host{form.Form1, surface};
};

}  // namespace klangvirke::testing
