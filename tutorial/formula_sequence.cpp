/*
 * Decides how formula pieces behave while one formula gives way to the next, in functions that
 * keep no state.
 */
#include "tutorial/formula_sequence.h"

#include "engine/round_half_even.h"

namespace klangvirke {

PieceRole RoleOf(const FormulaPlacement& placement, int p, int q, int k) {
  const bool inP = placement.PiecePresent[p][k] == 1;
  const bool inQ = placement.PiecePresent[q][k] == 1;
  if (inP) {
    return inQ ? PieceRole::Staying : PieceRole::Leaving;
  }
  return inQ ? PieceRole::New : PieceRole::Absent;
}

int GlidingLeft(int s, int fromLeft, int toLeft) {
  // The length is 15 steps: on the way from 0 to 150, step 16 gives 10 and step 30 gives 150.
  constexpr double kGlideLength = kLastGlideStep - (kFirstGlideStep - 1);
  return RoundHalfEven((kLastGlideStep - s) * fromLeft / kGlideLength +
                       (s - (kFirstGlideStep - 1)) * toLeft / kGlideLength);
}

bool TakesShortGlide(int p, int q) {
  const int d = q - p;
  // An odd difference means the tone kind changed. Both 1 to 5 and 5 to 9 differ by 4, but only
  // the latter switches damping on.
  return d % 2 == 0 && !(d == 4 && p >= 5);
}

int ShortGlideSkip(int s) {
  constexpr int kSkipEvery = 3;
  constexpr int kLastLongSkip = kFirstGlideStep + 3 * kSkipEvery;  // 25
  constexpr int kShortSkip = kLastLongSkip + kSkipEvery;           // 28
  if (s >= kFirstGlideStep && s <= kLastLongSkip && (s - kFirstGlideStep) % kSkipEvery == 0) {
    return 2;
  }
  // Adding 2 after 28 would pass step 30, where the pieces reach their new places.
  return s == kShortSkip ? 1 : 0;
}

}  // namespace klangvirke
