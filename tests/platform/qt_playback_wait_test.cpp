// The window's wait while a sound plays: it repaints, its timers are held
// and the user's clicks and keys are dropped, and a close request (Ctrl+Q
// or the window manager's) ends the wait.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPushButton>

#include "platform/qt/qt_event_clock.h"
#include "platform/qt/qt_playback_wait.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_host.h"
#include "tests/platform/qt_small_window.h"
#include "tests/platform/qt_test_support.h"

namespace klangvirke::platform {
namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint ? 1 : 0;
    return false;
  }
};

class QtPlaybackWaitTest : public ::testing::Test {
 protected:
  QtPlaybackWaitTest() {
    w.help.OnClick = [this] { ++clicks; };
    w.ticker.OnTimer = [this] { ++ticks; };
    w.ticker.SetEnabled(true);
    host.Show();
    testing::ProcessEventsFor(20);
  }

  // Plays a sound of ms milliseconds as the sound service does; false when
  // the wait stopped it early.
  bool Play(
      int ms, const std::function<void()>& meanwhile = [] {}) {
    wait.Begin();
    QElapsedTimer elapsed;
    elapsed.start();
    bool played = true;
    bool done = false;
    while (elapsed.elapsed() < ms) {
      if (!done) {
        meanwhile();
        done = true;
      }
      if (!wait.KeepPlaying()) {
        played = false;
        break;
      }
    }
    wait.End();
    return played;
  }

  testing::SmallWindow w;
  QtEventClock clock{w.form};
  QtSurface surface{w.form.ClientWidth(), w.form.ClientHeight()};
  QtWindowHost host{w.form, surface};
  QtPlaybackWait wait{clock, host.ClientArea()};
  int ticks = 0;
  int clicks = 0;
};

TEST_F(QtPlaybackWaitTest, RepaintsButHoldsTimersAndDropsClicks) {
  PaintCounter paints(host.ClientArea());
  QWidget& help = *host.WidgetOf(w.help);
  ticks = 0;
  EXPECT_TRUE(Play(200, [&] {
    host.ClientArea().update();
    testing::SendMouse(help, QEvent::MouseButtonPress, {5, 5});
    testing::SendMouse(help, QEvent::MouseButtonRelease, {5, 5});
  }));
  EXPECT_GE(paints.count, 1);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(clicks, 0);
  // Afterwards the timer ticks again and clicks count.
  EXPECT_TRUE(testing::ProcessEventsUntil([&] { return ticks > 0; }, 1000));
  testing::SendMouse(help, QEvent::MouseButtonPress, {5, 5});
  testing::SendMouse(help, QEvent::MouseButtonRelease, {5, 5});
  EXPECT_EQ(clicks, 1);
}

TEST_F(QtPlaybackWaitTest, CloseRequestsStopTheSoundAtOnce) {
  struct Case {
    const char* what;
    std::function<void()> request;
  };
  const Case cases[] = {
      {"Ctrl+Q",
       [&] {
         QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, "q");
         QApplication::sendEvent(host.WidgetOf(w.help), &press);
       }},
      {"close request", [&] { host.ClientArea().close(); }},
  };
  for (const Case& c : cases) {
    host.Show();
    testing::ProcessEventsFor(10);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(Play(5000, c.request)) << c.what;
    EXPECT_LT(elapsed.elapsed(), 500) << c.what;
    EXPECT_FALSE(host.ClientArea().isVisible()) << c.what;
  }
}

}  // namespace
}  // namespace klangvirke::platform
