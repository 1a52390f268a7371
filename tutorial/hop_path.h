// The path of the "g(x)=" button's hop: a loop out to the left and back past
// its home place at 595, 395 in 31 steps of 20 ms. Pure computation.
#pragma once

namespace klangvirke {

constexpr int kLastHopStep = 30;

struct HopPlace {
  int left = 0;
  int top = 0;
};

// Where the button stands at step k (0..30).
HopPlace HopPlaceAt(int k);

}  // namespace klangvirke
