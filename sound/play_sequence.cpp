/*
 * Turns the given steps into a table of tick numbers and actions, which the timed sequence then
 * runs as Start and Tick are passed on to it.
 */
#include "sound/play_sequence.h"

namespace klangvirke {

// The stop step holds a reference to timer, so the timer must outlive the sequence.
PlaySequence::PlaySequence(platform::Timer& timer, int& step, Steps steps)
    : sequence_(timer, step,
                {.steps = {{kShowHelpTick, std::move(steps.showHelp)},
                           {kLockTick, std::move(steps.takeChoicesAtNextApply)},
                           {kApplyLockTick, std::move(steps.applyLock)},
                           {kPlayTick, std::move(steps.play)},
                           {kReleaseTick, std::move(steps.releaseChoices)},
                           {kStopTick, [&timer] { timer.SetEnabled(false); }}},
                 .between = {},
                 .afterEveryTick = std::move(steps.afterEveryTick)}) {}

void PlaySequence::Start() {
  sequence_.Start();
}

void PlaySequence::Tick() {
  sequence_.Tick();
}

}  // namespace klangvirke
