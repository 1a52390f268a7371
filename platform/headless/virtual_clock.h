// The event clock of the headless back end: time passes only when a test or
// a script says so. Timers tick between handlers, in the order they fall
// due; a handler that blocks (a sound being played) holds every timer, and
// afterwards each timer that fell due meanwhile ticks once.
#pragma once

#include <cstdint>
#include <map>

#include "platform/controls.h"
#include "platform/window.h"

namespace klangvirke::platform {

class VirtualClock final : public ControlObserver {
 public:
  // Runs every timer of the window.
  explicit VirtualClock(Window& window);

  std::int64_t Now() const { return now_; }
  // Lets ms milliseconds pass; due timers tick.
  void Advance(std::int64_t ms);
  // Called inside a handler that keeps the window busy for ms milliseconds.
  void Block(std::int64_t ms) { now_ = Later(now_, ms); }

  void Changed(Control& control, Property what) override;

 private:
  // at + ms, stopping at the largest time the clock can hold: a script's
  // long waits add up, and time then stands still there instead of
  // overflowing.
  static std::int64_t Later(std::int64_t at, std::int64_t ms);
  Timer* NextDue(std::int64_t until);

  Window& window_;
  std::int64_t now_ = 0;
  std::map<Timer*, std::int64_t> due_;  // enabled timers and when they tick next
};

}  // namespace klangvirke::platform
