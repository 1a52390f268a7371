// A sequence of steps on the ticks of a timer: a tick counter, the actions
// of its named ticks, what runs on the ticks between them, and what runs
// after every tick. The panels' timed sequences (LYD's play sequence, the
// example sequence the presets share, the curve redraw, the formula glide)
// run on it; each names its ticks where it is made.
#pragma once

#include <functional>
#include <vector>

#include "platform/controls.h"

namespace klangvirke {

class TimedSequence {
 public:
  struct Step {
    int tick;
    std::function<void()> action;
  };

  struct Plan {
    std::vector<Step> steps;
    // For a tick that has no step of its own; given the tick.
    std::function<void(int tick)> between;
    std::function<void()> afterEveryTick;
  };

  // step is the window's tick counter, 0 before the first tick; others may
  // read it, and a step may move it on.
  TimedSequence(platform::Timer& timer, int& step, Plan plan);
  TimedSequence(const TimedSequence&) = delete;
  TimedSequence& operator=(const TimedSequence&) = delete;

  // Starts afresh, also while it runs; the next tick is from + 1.
  void Start(int from = 0);
  // Runs on from the counter as it stands.
  void Resume();
  void Stop();
  // One tick of the timer.
  void Tick();

 private:
  platform::Timer& timer_;
  int& step_;
  Plan plan_;
};

}  // namespace klangvirke
