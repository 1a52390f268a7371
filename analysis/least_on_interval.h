// The place of the least value of a function of one variable on an
// interval, by Brent's method: parabolas through the three best points so
// far where they behave, golden sections where they do not. For a smooth
// function with one dip in the interval it needs a dozen or so values where
// golden sections alone need a few dozen.
#pragma once

#include <cmath>

namespace klangvirke::analysis {

// f(x) for x in [low, high]; tolerance: how near the place is wanted.
template <typename Function>
double LeastOnInterval(double low, double high, double tolerance, Function f) {
  const double golden = (3 - std::sqrt(5.0)) / 2;
  double best = low + golden * (high - low);  // the least value so far
  double second = best;                       // the next least
  double third = best;                        // the one before second
  double fBest = f(best);
  double fSecond = fBest;
  double fThird = fBest;
  double move = 0;      // the last step
  double previous = 0;  // the step before it
  for (int step = 0; step < 100; ++step) {
    const double middle = (low + high) / 2;
    if (std::abs(best - middle) <= 2 * tolerance - (high - low) / 2) {
      break;
    }
    bool parabolic = false;
    if (std::abs(previous) > tolerance) {
      const double r = (best - second) * (fBest - fThird);
      double q = (best - third) * (fBest - fSecond);
      double p = (best - third) * q - (best - second) * r;
      q = 2 * (q - r);
      if (q > 0) {
        p = -p;
      } else {
        q = -q;
      }
      const double before = previous;
      previous = move;
      // The parabola's vertex, if it lies inside and the step shrinks fast
      // enough.
      if (std::abs(p) < std::abs(q * before / 2) && p > q * (low - best) && p < q * (high - best)) {
        move = p / q;
        const double at = best + move;
        if (at - low < 2 * tolerance || high - at < 2 * tolerance) {
          move = middle > best ? tolerance : -tolerance;
        }
        parabolic = true;
      }
    }
    if (!parabolic) {
      previous = (best >= middle ? low : high) - best;
      move = golden * previous;
    }
    const double at =
        std::abs(move) >= tolerance ? best + move : best + (move > 0 ? tolerance : -tolerance);
    const double fAt = f(at);
    if (fAt <= fBest) {
      (at >= best ? low : high) = best;
      third = second;
      fThird = fSecond;
      second = best;
      fSecond = fBest;
      best = at;
      fBest = fAt;
    } else {
      (at < best ? low : high) = at;
      if (fAt <= fSecond || second == best) {
        third = second;
        fThird = fSecond;
        second = at;
        fSecond = fAt;
      } else if (fAt <= fThird || third == best || third == second) {
        third = at;
        fThird = fAt;
      }
    }
  }
  return best;
}

}  // namespace klangvirke::analysis
