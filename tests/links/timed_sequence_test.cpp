// The timed sequence on its own: what runs on which tick, in which order,
// and that a step may stop it or move its counter on.
#include "links/timed_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window.h"

namespace klangvirke {
namespace {

class TimedSequenceTest : public ::testing::Test {
 protected:
  platform::Window window{"W"};
  platform::Timer timer{"T", &window};
  int step = 0;
  std::vector<std::string> log;

  TimedSequence sequence{
      timer,
      step,
      {.steps = {{2, [this] { log.push_back("two"); }},
                 {4,
                  [this] {
                    log.push_back("four");
                    sequence.Stop();
                  }},
                 {5, [this] { log.push_back("five"); }}},
       .between = [this](int tick) { log.push_back("between " + std::to_string(tick)); },
       .afterEveryTick = [this] { log.push_back("after " + std::to_string(step)); }}};

  void Run(int ticks) {
    for (int i = 0; i < ticks && timer.Enabled(); ++i) {
      sequence.Tick();
    }
  }
};

TEST_F(TimedSequenceTest, RunsEachTicksStepThenWhatFollowsEveryTick) {
  step = 7;
  sequence.Start();
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(step, 0);
  Run(10);
  EXPECT_EQ(log, (std::vector<std::string>{"between 1", "after 1", "two", "after 2", "between 3",
                                           "after 3", "four", "after 4"}));
  EXPECT_FALSE(timer.Enabled()) << "the step of tick 4 stopped it";
  EXPECT_EQ(step, 4);
}

TEST_F(TimedSequenceTest, StartsFromTheTickGivenAndFollowsACounterMovedOn) {
  sequence.Start(1);
  Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"two", "after 2"}));
  step = 3;  // a step or its owner may skip ahead
  log.clear();
  Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"four", "after 4"}));
}

}  // namespace
}  // namespace klangvirke
