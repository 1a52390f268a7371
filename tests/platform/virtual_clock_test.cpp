#include "platform/headless/virtual_clock.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace klangvirke::platform {
namespace {

class VirtualClockTest : public ::testing::Test {
 protected:
  VirtualClockTest() {
    fast.SetInterval(10);
    slow.SetInterval(30);
    fast.OnTimer = [this] { log.push_back("fast@" + std::to_string(clock.Now())); };
    slow.OnTimer = [this] { log.push_back("slow@" + std::to_string(clock.Now())); };
  }
  Window window{"Form1"};
  Timer fast{"Fast", &window};
  Timer slow{"Slow", &window};
  VirtualClock clock{window};
  std::vector<std::string> log;
};

TEST_F(VirtualClockTest, TimersTickAtTheirIntervalOnlyWhileEnabled) {
  fast.SetEnabled(true);
  clock.Advance(35);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@10", "fast@20", "fast@30"}));
  fast.SetEnabled(false);
  clock.Advance(100);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(VirtualClockTest, TimersDueAtTheSameMomentTickInCreationOrder) {
  slow.SetEnabled(true);
  fast.SetEnabled(true);
  clock.Advance(30);
  EXPECT_EQ(log.back(), "slow@30");
  EXPECT_EQ(log[log.size() - 2], "fast@30");
}

// A handler that blocks for 100 ms holds every timer; afterwards each timer
// that fell due ticks once, not once for every interval it missed.
TEST_F(VirtualClockTest, ABlockingHandlerHoldsTimersAndMissedTicksAreNotMadeUp) {
  bool blocked = false;
  fast.OnTimer = [&] {
    log.push_back("fast@" + std::to_string(clock.Now()));
    if (!blocked) {
      blocked = true;
      clock.Block(100);
    }
  };
  fast.SetEnabled(true);
  slow.SetEnabled(true);
  clock.Advance(125);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@10", "fast@110", "slow@110", "fast@120"}));
}

TEST_F(VirtualClockTest, ReEnablingStartsTheIntervalAfresh) {
  fast.SetEnabled(true);
  clock.Advance(7);
  fast.SetEnabled(false);
  fast.SetEnabled(true);
  clock.Advance(9);
  EXPECT_TRUE(log.empty());
  clock.Advance(1);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@17"}));
}

// Long waits add up; the clock stops at the largest time it holds instead
// of running over into negative times, and a timer that would tick past
// that end does not tick again (so a wait there ends).
TEST_F(VirtualClockTest, LongWaitsStopAtTheEndOfTimeInsteadOfOverflowing) {
  constexpr std::int64_t kEnd = std::numeric_limits<std::int64_t>::max();
  clock.Advance(kEnd / 2);
  clock.Advance(kEnd / 2);
  fast.SetEnabled(true);
  clock.Advance(kEnd / 2);
  EXPECT_EQ(clock.Now(), kEnd);
  EXPECT_EQ(log.size(), 0u);  // the first tick would have come after the end
  clock.Block(kEnd);
  clock.Advance(10);
  EXPECT_EQ(clock.Now(), kEnd);
  EXPECT_TRUE(log.empty());
}

TEST_F(VirtualClockTest, ATimerTicksUpToTheEndOfTime) {
  constexpr std::int64_t kEnd = std::numeric_limits<std::int64_t>::max();
  clock.Advance(kEnd - 25);
  fast.SetEnabled(true);
  clock.Advance(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@" + std::to_string(kEnd - 15),
                                           "fast@" + std::to_string(kEnd - 5)}));
  EXPECT_EQ(clock.Now(), kEnd);
}

}  // namespace
}  // namespace klangvirke::platform
