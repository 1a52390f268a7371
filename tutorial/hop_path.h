// The path of the "g(x)=" button's hop: a loop out to the left and back past
// its home place at 595, 395 in 31 steps of 20 ms. Pure computation.
#pragma once

namespace klangvirke {

constexpr int kLastHopStep = 30;

// The hop runs on its timer's ticks, counted from 1, and acts on its step
// before it counts it: tick t places the button at step t - 1. The last
// step's tick ends the hop and leaves the count at 1, which start-up does
// not reset, so a hop after a reset begins at step 1.
constexpr int kLastHopTick = kLastHopStep + 1;
constexpr int kHopCountAfterLastTick = 1;
constexpr int HopStepOfTick(int tick) {
  return tick - 1;
}

struct HopPlace {
  int left = 0;
  int top = 0;
};

// Where the button stands at step k (0..30).
HopPlace HopPlaceAt(int k);

}  // namespace klangvirke
