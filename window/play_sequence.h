// The LYD button's timed sequence: on the ticks of its timer it shows the
// pending help topic, locks the window's choices, plays the sound, releases
// the choices and stops. It drives the window only through the timer and
// the steps it is given.
#pragma once

#include <functional>

#include "platform/controls.h"

namespace klangvirke {

class PlaySequence {
 public:
  struct Steps {
    std::function<void()> showHelp;               // tick 1
    std::function<void(bool)> setChoicesEnabled;  // tick 2 (false) and 9 (true)
    std::function<void()> applyLock;              // ticks 3 and 9
    std::function<void()> play;                   // tick 5; returns when the sound has ended
    std::function<void()> afterEveryTick;         // opens every help topic
  };

  // step is the window's tick counter, 0 before the first tick.
  PlaySequence(platform::Timer& timer, int& step, Steps steps);

  // Starts the sequence afresh, also while it runs.
  void Start();
  // One tick of the timer.
  void Tick();

 private:
  platform::Timer& timer_;
  int& step_;
  Steps steps_;
};

}  // namespace klangvirke
