#include "tutorial/hop_path.h"

#include <cmath>
#include <numbers>

#include "engine/round_half_even.h"

namespace klangvirke {

namespace {

constexpr HopPlace kHome = {595, 395};
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kSteps = kLastHopStep;  // the path from step 0 to its last: one sideways swing

// The loop's reach: it grows and shrinks with (kLastHopStep - k) * k, an
// integer product, to its widest half-way.
double Reach(int k) {
  return (kLastHopStep - k) * k / 80.0 * 20;
}

}  // namespace

HopPlace HopPlaceAt(int k) {
  constexpr double kSwing = 90;   // pixels sideways at the widest swing
  constexpr double kBounce = 20;  // pixels up and down
  const double sideways =
      std::sin(kTwoPi * k / (2 * kSteps)) * Reach(k) + std::sin(kTwoPi * k / kSteps) * kSwing;
  return {kHome.left - RoundHalfEven(sideways),
          RoundHalfEven(std::sin(kTwoPi * k / (kSteps / 2)) * kBounce) + kHome.top};
}

}  // namespace klangvirke
