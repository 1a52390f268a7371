#include "tutorial/hop_path.h"

#include <cmath>
#include <numbers>

#include "engine/round_half_even.h"

namespace klangvirke {

HopPlace HopPlaceAt(int k) {
  constexpr double kTwoPi = 2 * std::numbers::pi;
  // The loop's reach grows and shrinks with (30 - k) * k, an integer product.
  const double reach = (kLastHopStep - k) * k / 80.0 * 20;
  const double sideways = std::sin(kTwoPi * k / 60) * reach + std::sin(kTwoPi * k / 30) * 90;
  return {595 - RoundHalfEven(sideways), RoundHalfEven(std::sin(kTwoPi * k / 15) * 20) + 395};
}

}  // namespace klangvirke
