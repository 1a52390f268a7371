// The Qt event clock: the window's timers tick on the real event loop.
#include <gtest/gtest.h>

#include "platform/qt/qt_event_clock.h"
#include "tests/platform/qt_small_window.h"
#include "tests/platform/qt_test_support.h"

namespace klangvirke::platform {
namespace {

using testing::ProcessEventsFor;
using testing::ProcessEventsUntil;

// Runs a real QtEventClock over the small window's ticker by letting the Qt event loop spin. The
// tests enable, disable and re-time the ticker through the model, then judge by the count of
// OnTimer calls or by the QTimer the clock holds for it. The clock takes w.form, so it stands
// below w and is destroyed first.
class QtEventClockTest : public ::testing::Test {
 protected:
  testing::SmallWindow w;
  QtEventClock clock{w.form};
  int ticks = 0;
};

TEST_F(QtEventClockTest, EnabledTimerTicksAndStopsWhenDisabled) {
  w.ticker.OnTimer = [&] { ++ticks; };
  ProcessEventsFor(20);
  EXPECT_EQ(ticks, 0);  // timers start disabled

  w.ticker.SetEnabled(true);
  EXPECT_TRUE(ProcessEventsUntil([&] { return ticks >= 3; }, 1000));

  w.ticker.SetEnabled(false);
  const int stoppedAt = ticks;
  // The ticker's interval is 5 ms, so 40 ms leaves room for about eight more ticks if the timer
  // were still running.
  ProcessEventsFor(40);
  EXPECT_EQ(ticks, stoppedAt);
  EXPECT_FALSE(clock.QTimerOf(w.ticker)->isActive());
}

TEST_F(QtEventClockTest, HandlerThatDisablesItsTimerTicksOnce) {
  w.ticker.OnTimer = [&] {
    ++ticks;
    w.ticker.SetEnabled(false);
  };
  w.ticker.SetEnabled(true);
  ASSERT_TRUE(ProcessEventsUntil([&] { return ticks >= 1; }, 1000));
  ProcessEventsFor(40);
  EXPECT_EQ(ticks, 1);
}

TEST_F(QtEventClockTest, IntervalChangeRestartsTheRunningTimer) {
  w.ticker.SetEnabled(true);
  w.ticker.SetInterval(250);
  EXPECT_TRUE(clock.QTimerOf(w.ticker)->isActive());
  EXPECT_EQ(clock.QTimerOf(w.ticker)->interval(), 250);
  w.ticker.SetInterval(0);  // a timer without an interval does not run
  EXPECT_FALSE(clock.QTimerOf(w.ticker)->isActive());
}

TEST(QtEventClockStartTest, TimerEnabledBeforeTheClockRunsAtOnce) {
  testing::SmallWindow w;
  int ticks = 0;
  w.ticker.OnTimer = [&] { ++ticks; };
  w.ticker.SetEnabled(true);
  // The ticker is already enabled and nothing changes it afterwards, so the constructor itself has
  // to start its QTimer.
  QtEventClock clock(w.form);
  EXPECT_TRUE(ProcessEventsUntil([&] { return ticks >= 1; }, 1000));
}

}  // namespace
}  // namespace klangvirke::platform
