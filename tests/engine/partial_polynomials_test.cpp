// The partial sum as two polynomials in the cosine of the base angle equals
// the sum of the twelve sines and cosines, for any levels and angles.
#include "engine/partial_polynomials.h"

#include <gtest/gtest.h>

#include <cmath>

namespace klangvirke {
namespace {

long double DirectSum(const ToneSettings& s, long double t) {
  long double sum = 0;
  for (int k = 1; k <= kPartialCount; ++k) {
    sum += s.PartialCoef[kSineRow][k] * std::sin(k * t) +
           s.PartialCoef[kCosineRow][k] * std::cos(k * t);
  }
  return sum;
}

double PolynomialAt(const std::array<double, kPartialCount + 1>& p, double x) {
  double value = 0;
  for (int i = kPartialCount; i >= 0; --i) {
    value = value * x + p[i];
  }
  return value;
}

struct Levels {
  const char* name;
  OneBased<int, kPartialCount> sine;
  OneBased<int, kPartialCount> cosine;
};

const Levels kLevels[] = {
    {"start", {0, 100, 50, 33, 25, 20, 17, 0, 0, 0, 0, 0, 0}, {}},
    {"twelfth cosine", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}},
    {"twelfth sine", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}, {}},
    {"mixed signs",
     {0, -100, 40, 0, -3, 99, 0, 7, -50, 1, 0, -1, 100},
     {0, 20, -100, 55, 0, 0, -70, 13, 0, 88, -2, 0, 5}},
    {"all full",
     {0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
     {0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
};

TEST(PartialPolynomials, EqualTheSumOfSinesAndCosines) {
  for (const Levels& levels : kLevels) {
    ToneSettings s = StartToneSettings();
    s.PartialLevel[kSineRow] = levels.sine;
    s.PartialLevel[kCosineRow] = levels.cosine;
    NormalisePartials(s);
    const PartialPolynomials p = PartialPolynomialsFor(s);
    double largest = 0;
    // Angles over several turns, with the ends of the cosine's range (t = 0,
    // pi) where the polynomials cancel most.
    for (int step = 0; step <= 4000; ++step) {
      const double t = step * 0.0031415926535897932 * 2;
      const double c = std::cos(t);
      const double sum = std::sin(t) * PolynomialAt(p.sine, c) + PolynomialAt(p.cosine, c);
      largest = std::max(largest, std::abs(sum - static_cast<double>(DirectSum(s, t))));
    }
    // The polynomials cancel near c = +-1 (T_12 has coefficients up to 2048),
    // which costs a few thousand units in the last place: a millionth of a
    // sample step at the loudest.
    EXPECT_LE(largest, 4e-12) << levels.name;
  }
}

TEST(PartialPolynomials, NoLevelsGiveZeroPolynomials) {
  ToneSettings s = StartToneSettings();
  s.PartialLevel = {};
  NormalisePartials(s);
  const PartialPolynomials p = PartialPolynomialsFor(s);
  for (int i = 0; i <= kPartialCount; ++i) {
    EXPECT_EQ(p.sine[i], 0) << i;
    EXPECT_EQ(p.cosine[i], 0) << i;
  }
}

}  // namespace
}  // namespace klangvirke
