// The sum of the partials as polynomials in the cosine of the base angle t:
//   sum_k a_k sin(k t) = sin t * S(cos t),   sum_k b_k cos(k t) = C(cos t),
// since sin(k t) = sin t * U_(k-1)(cos t) and cos(k t) = T_k(cos t) with
// Chebyshev's polynomials T and U. Evaluating S and C takes one multiply-add
// per partial and row, against two for the recurrence over the harmonics.
#pragma once

#include <array>

#include "engine/tone_settings.h"

namespace klangvirke {

struct PartialPolynomials {
  // Coefficients of c^0, c^1, ...: S has degree kPartialCount - 1, C degree
  // kPartialCount.
  std::array<double, kPartialCount + 1> sine{};
  std::array<double, kPartialCount + 1> cosine{};
};

// The polynomials for the normalised levels of the settings (PartialCoef).
PartialPolynomials PartialPolynomialsFor(const ToneSettings& settings);

}  // namespace klangvirke
