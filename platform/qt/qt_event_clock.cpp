/*
 * Drives the window's timer controls with QTimers and follows their changes as their observer.
 * Starts go through Restart, which decides from the timer's state and paused_. The window must
 * outlive the clock, whose destructor still detaches from its timers.
 */
#include "platform/qt/qt_event_clock.h"

namespace klangvirke::platform {

QtEventClock::QtEventClock(Window& window) {
  for (Control* control : window.AllControls()) {
    if (control->Kind() != ControlKind::Timer) {
      continue;
    }
    auto* timer = static_cast<Timer*>(control);
    auto* qtimer = new QTimer(this);
    connect(qtimer, &QTimer::timeout, this, [timer] {
      // Checked at the tick, since the handler may be unset.
      if (timer->Enabled() && timer->OnTimer) {
        timer->OnTimer();
      }
    });
    timers_[timer] = qtimer;
    observed_.push_back(timer);
    timer->SetObserver(this);
    Restart(*timer);
  }
}

QtEventClock::~QtEventClock() {
  for (Timer* timer : observed_) {
    timer->SetObserver(nullptr);
  }
}

void QtEventClock::Changed(Control& control, Property what) {
  if (control.Kind() == ControlKind::Timer &&
      (what == Property::Enabled || what == Property::Value)) {
    Restart(static_cast<const Timer&>(control));
  }
}

void QtEventClock::Restart(const Timer& timer) {
  const auto found = timers_.find(&timer);
  if (found == timers_.end()) {
    return;
  }
  // An interval of 0 would make a QTimer fire constantly, so it stops instead. Starting a running
  // QTimer begins a full interval again.
  if (timer.Enabled() && timer.Interval() > 0 && !paused_) {
    found->second->start(timer.Interval());
  } else {
    found->second->stop();
  }
}

void QtEventClock::Pause() {
  paused_ = true;
  for (const auto& [timer, qtimer] : timers_) {
    qtimer->stop();
  }
}

void QtEventClock::Resume() {
  // Cleared first, or Restart would stop the timers.
  paused_ = false;
  for (const auto& [timer, qtimer] : timers_) {
    Restart(*timer);
  }
}

const QTimer* QtEventClock::QTimerOf(const Timer& timer) const {
  const auto found = timers_.find(&timer);
  return found != timers_.end() ? found->second : nullptr;
}

}  // namespace klangvirke::platform
