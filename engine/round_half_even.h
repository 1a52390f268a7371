// Rounding to the nearest integer as the program does everywhere: a half
// goes to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
#pragma once

#include <cmath>

namespace klangvirke {

inline int RoundHalfEven(double value) {
  // nearbyint rounds in the current mode, which is to nearest, ties to even.
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace klangvirke
