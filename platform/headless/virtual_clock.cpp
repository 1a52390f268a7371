#include "platform/headless/virtual_clock.h"

#include <algorithm>
#include <limits>

namespace klangvirke::platform {
namespace {

constexpr std::int64_t kEndOfTime = std::numeric_limits<std::int64_t>::max();

}  // namespace

std::int64_t VirtualClock::Later(std::int64_t at, std::int64_t ms) {
  if (ms <= 0) {
    return at;
  }
  return at > kEndOfTime - ms ? kEndOfTime : at + ms;
}

VirtualClock::VirtualClock(Window& window) : window_(window) {
  for (Control* c : window.AllControls()) {
    if (c->Kind() == ControlKind::Timer) {
      c->SetObserver(this);
      if (c->Enabled()) {
        Changed(*c, Property::Enabled);
      }
    }
  }
}

void VirtualClock::Changed(Control& control, Property what) {
  if (what != Property::Enabled && what != Property::Value) {
    return;
  }
  auto& timer = static_cast<Timer&>(control);
  if (timer.Enabled() && timer.Interval() > 0) {
    due_[&timer] = Later(now_, timer.Interval());
  } else {
    due_.erase(&timer);
  }
}

Timer* VirtualClock::NextDue(std::int64_t until) {
  Timer* next = nullptr;
  std::int64_t nextAt = 0;
  // Ties go to the timer created first.
  for (Control* c : window_.AllControls()) {
    if (c->Kind() != ControlKind::Timer) {
      continue;
    }
    const auto it = due_.find(static_cast<Timer*>(c));
    // A tick at the end of time would never let time go on; it never comes.
    if (it != due_.end() && it->second <= until && it->second < kEndOfTime &&
        (next == nullptr || it->second < nextAt)) {
      next = it->first;
      nextAt = it->second;
    }
  }
  return next;
}

void VirtualClock::Advance(std::int64_t ms) {
  const std::int64_t until = Later(now_, ms);
  // A timer that fell due while a handler blocked ticks too, once.
  while (Timer* timer = NextDue(std::max(until, now_))) {
    now_ = std::max(now_, due_[timer]);
    // The next tick counts from this one, so ticks missed while a handler
    // blocked are not made up for.
    due_[timer] = Later(now_, timer->Interval());
    if (timer->OnTimer) {
      timer->OnTimer();
    }
  }
  now_ = std::max(now_, until);
}

}  // namespace klangvirke::platform
