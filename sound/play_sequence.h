// The LYD button's timed sequence: on the ticks of its timer it shows the
// pending help topic, locks the window's choices, plays the sound, releases
// the choices and stops. It drives the window only through the timer and
// the steps it is given, on a TimedSequence.
#pragma once

#include <functional>

#include "links/timed_sequence.h"
#include "platform/controls.h"

namespace klangvirke {

class PlaySequence {
 public:
  // The ticks on which the sequence acts; the ticks between do nothing but
  // afterEveryTick.
  static constexpr int kShowHelpTick = 1;
  static constexpr int kLockTick = 2;
  static constexpr int kApplyLockTick = 3;
  static constexpr int kPlayTick = 5;
  static constexpr int kReleaseTick = 9;
  static constexpr int kStopTick = 11;

  struct Steps {
    std::function<void()> showHelp;                // kShowHelpTick
    std::function<void()> takeChoicesAtNextApply;  // kLockTick
    std::function<void()> applyLock;               // kApplyLockTick
    std::function<void()> releaseChoices;          // kReleaseTick
    std::function<void()> play;                    // kPlayTick; returns when the sound has ended
    std::function<void()> afterEveryTick;          // opens every help topic
  };

  // step is the window's tick counter, 0 before the first tick.
  PlaySequence(platform::Timer& timer, int& step, Steps steps);

  // Starts the sequence afresh, also while it runs.
  void Start();
  // One tick of the timer.
  void Tick();

 private:
  TimedSequence sequence_;
};

}  // namespace klangvirke
