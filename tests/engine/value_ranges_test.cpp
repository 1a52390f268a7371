/*
 * Checks that the next sample rate cycles through 11025, 22050 and 44100, and that a value outside
 * the cycle comes back unchanged.
 */
#include "engine/value_ranges.h"

#include <gtest/gtest.h>

namespace klangvirke {
namespace {

TEST(NextSampleRate, StepsThroughTheRatesAndBackToTheFirst) {
  struct Case {
    int rate;
    int next;
  };
  const Case cases[] = {
      {11025, 22050}, {22050, 44100}, {44100, 11025},
      {0, 0},         {48000, 48000},  // not a sample rate: stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextSampleRate(c.rate), c.next) << c.rate;
  }
}

}  // namespace
}  // namespace klangvirke
