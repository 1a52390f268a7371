// Helpers for the Qt back end's tests: waiting on the real event loop,
// and a user's mouse clicks and key presses sent straight to a widget.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

namespace klangvirke::platform::testing {

// Runs the event loop until done() holds or ms milliseconds have passed.
inline bool ProcessEventsUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) {
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

inline void ProcessEventsFor(int ms) {
  ProcessEventsUntil([] { return false; }, ms);
}

inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint at,
                      Qt::MouseButton button = Qt::LeftButton) {
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons(Qt::NoButton);
  QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// Left button pressed at press and released at release.
inline void SendClick(QWidget& widget, QPoint press, QPoint release) {
  SendMouse(widget, QEvent::MouseButtonPress, press);
  SendMouse(widget, QEvent::MouseButtonRelease, release);
}

inline void SendClick(QWidget& widget) {
  const QPoint centre = widget.rect().center();
  SendClick(widget, centre, centre);
}

inline void SendKey(QWidget& widget, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &release);
}

}  // namespace klangvirke::platform::testing
