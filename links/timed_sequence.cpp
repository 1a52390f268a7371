/*
 * Counts timer ticks in a counter shared with the caller and runs the plan's action for each.
 */
#include "links/timed_sequence.h"

namespace klangvirke {

TimedSequence::TimedSequence(platform::Timer& timer, int& step, Plan plan)
    : timer_(timer), step_(step), plan_(std::move(plan)) {}

void TimedSequence::Start(int from) {
  timer_.SetEnabled(true);
  step_ = from;
}

void TimedSequence::Resume() {
  timer_.SetEnabled(true);
}

void TimedSequence::Stop() {
  timer_.SetEnabled(false);
}

void TimedSequence::Tick() {
  ++step_;
  const int tick = step_;
  bool named = false;
  for (const Step& step : plan_.steps) {
    if (step.tick == tick) {
      step.action();
      named = true;
      // The first step with this tick wins; a second one would not run.
      break;
    }
  }
  if (!named && plan_.between) {
    plan_.between(tick);
  }
  // Runs even if the action called Stop.
  if (plan_.afterEveryTick) {
    plan_.afterEveryTick();
  }
}

}  // namespace klangvirke
