/*
 * Counts timer ticks in a counter owned by the caller and runs the step that belongs to each
 * count, until the stop tick disables the timer.
 */
#include "window/play_sequence.h"

namespace klangvirke {

PlaySequence::PlaySequence(platform::Timer& timer, int& step, Steps steps)
    : timer_(timer), step_(step), steps_(std::move(steps)) {}

void PlaySequence::Start() {
  timer_.SetEnabled(true);
  step_ = 0;
}

void PlaySequence::Tick() {
  // Counting before the switch makes the first tick after Start number 1.
  ++step_;
  switch (step_) {
    case kShowHelpTick:
      steps_.showHelp();
      break;
    case kLockTick:
      steps_.takeChoicesAtNextApply();
      break;
    case kApplyLockTick:
      steps_.applyLock();
      break;
    case kPlayTick:
      steps_.play();
      break;
    case kReleaseTick:
      steps_.releaseChoices();
      break;
    case kStopTick:
      timer_.SetEnabled(false);
      break;
    default:
      break;
  }
  steps_.afterEveryTick();
}

}  // namespace klangvirke
