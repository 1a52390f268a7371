#include "engine/partial_polynomials.h"

namespace klangvirke {
namespace {

// Integer coefficients of a Chebyshev polynomial, lowest power first.
using Chebyshev = std::array<long double, kPartialCount + 2>;

// next = 2c * current - previous
Chebyshev NextChebyshev(const Chebyshev& current, const Chebyshev& previous) {
  Chebyshev next{};
  for (int i = 0; i < static_cast<int>(next.size()); ++i) {
    next[i] = (i > 0 ? 2 * current[i - 1] : 0) - previous[i];
  }
  return next;
}

}  // namespace

// The sums are formed in long double and rounded once, so the coefficients
// are as close to exact as a double holds; the polynomials' own cancellation
// near c = +-1 costs a few thousand units in the last place of the largest
// term at worst, far below one step of a sample.
PartialPolynomials PartialPolynomialsFor(const ToneSettings& s) {
  std::array<long double, kPartialCount + 1> sine{};
  std::array<long double, kPartialCount + 1> cosine{};
  Chebyshev tPrevious{};  // T_0 = 1, T_1 = c
  Chebyshev t{};
  tPrevious[0] = 1;
  t[1] = 1;
  Chebyshev uPrevious{};  // U_0 = 1, U_1 = 2c
  Chebyshev u{};
  uPrevious[0] = 1;
  u[1] = 2;
  for (int k = 1; k <= kPartialCount; ++k) {
    const long double a = s.PartialCoef[kSineRow][k];
    const long double b = s.PartialCoef[kCosineRow][k];
    for (int i = 0; i <= kPartialCount; ++i) {
      sine[i] += a * uPrevious[i];  // sin(k t) = sin t * U_(k-1)(c)
      cosine[i] += b * t[i];        // cos(k t) = T_k(c)
    }
    const Chebyshev tNext = NextChebyshev(t, tPrevious);
    tPrevious = t;
    t = tNext;
    const Chebyshev uNext = NextChebyshev(u, uPrevious);
    uPrevious = u;
    u = uNext;
  }
  PartialPolynomials p;
  for (int i = 0; i <= kPartialCount; ++i) {
    p.sine[i] = static_cast<double>(sine[i]);
    p.cosine[i] = static_cast<double>(cosine[i]);
  }
  return p;
}

}  // namespace klangvirke
