#include "window/play_sequence.h"

namespace klangvirke {

PlaySequence::PlaySequence(platform::Timer& timer, int& step, Steps steps)
    : timer_(timer), step_(step), steps_(std::move(steps)) {}

void PlaySequence::Start() {
  timer_.SetEnabled(true);
  step_ = 0;
}

void PlaySequence::Tick() {
  ++step_;
  switch (step_) {
    case 1:
      steps_.showHelp();
      break;
    case 2:
      steps_.setChoicesEnabled(false);
      break;
    case 3:
      steps_.applyLock();
      break;
    case 5:
      steps_.play();
      break;
    case 9:
      steps_.setChoicesEnabled(true);
      steps_.applyLock();
      break;
    case 11:
      timer_.SetEnabled(false);
      break;
    default:
      break;
  }
  steps_.afterEveryTick();
}

}  // namespace klangvirke
