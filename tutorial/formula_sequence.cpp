/*
 * Decides, without keeping state, how pieces behave and move while one formula gives way to
 * another.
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

// The two weights are fifteenths that add up to 1: from 100 to 250, step 20 gives 10/15 and 5/15,
// so 150.
int GlidingLeft(int s, int fromLeft, int toLeft) {
  return RoundHalfEven((kLastGlideStep - s) * fromLeft / 15.0 +
                       (s - (kFirstGlideStep - 1)) * toLeft / 15.0);
}

// An even difference keeps the tone kind; 1 to 5 is short, 5 to 9 is not.
bool TakesShortGlide(int p, int q) {
  const int d = q - p;
  return d % 2 == 0 && !(d == 4 && p >= 5);
}

int ShortGlideSkip(int s) {
  switch (s) {
    case 16:
    case 19:
    case 22:
    case 25:
      return 2;
    case 28:
      return 1;
    default:
      return 0;
  }
}

}  // namespace klangvirke
