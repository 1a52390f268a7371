// The formulas of the ten curves, in the real type Real for their
// intermediate values; every building block rounds its result to a double
// when it returns, as CurveValue does with Real = long double.
#pragma once

#include <cmath>

namespace klangvirke::curve_formulas {

// A parabolic arch 4x(1 - x), in the order ((x - 1) * (-4)) * x.
template <typename Real>
double Arch(double x) {
  return static_cast<double>(((x - Real(1)) * Real(-4)) * x);
}

// A decay from 1 at x = 0 to 0 at x = 1.
template <typename Real>
double Decay(double x) {
  const Real xw = x;
  return static_cast<double>(std::exp(Real(-3) * xw) * (Real(1) - xw * xw * xw));
}

// The struck-string shape, floored at 0.001 so that its powers never reach 0.
template <typename Real>
double StruckString(double x) {
  const Real xw = x;
  const Real first = std::exp(Real(-6) * xw) * (Real(85) * xw * (Real(2) / Real(9) - xw));
  const Real second = ((Real(1.045L) - xw) * xw) * Real(3.5L);
  const double r =
      static_cast<double>((first + second) * Real(1.125L) - Arch<Real>(x) * (Real(0.5L) * xw));
  return r > 0 ? r : static_cast<double>(Real(0.001L));
}

template <typename Real>
double Power(double base, Real exponent) {
  if (base == 0) {
    return 0;
  }
  return static_cast<double>(std::pow(static_cast<Real>(base), exponent));
}

template <typename Real>
double Curve(int curveNo, double X) {
  const Real x = X;
  switch (curveNo) {
    case 2:
      // The bounds are compared as doubles, so that the plateau holds exactly 1
      // at both X = 0.2 and X = 0.8.
      if (X < 0.2)
        return static_cast<double>(Real(5) * x);
      if (X > 0.8)
        return static_cast<double>(Real(5) - Real(5) * x);
      return 1;
    case 3:
      return Power<Real>(Arch<Real>(X), Real(0.5L));
    case 4:
      return Arch<Real>(X);
    case 5:
      if (X < 0.5)
        return static_cast<double>(Real(2) * x);
      return static_cast<double>(-(x - Real(1)) * Real(2));
    case 6:
      return Decay<Real>(X);
    case 7:
      if (x < Real(0.1L))
        return static_cast<double>(Real(10) * x);
      if (x < Real(0.13L))
        return static_cast<double>(Real(2) - Real(10) * x);
      if (x < Real(0.7L))
        return static_cast<double>(Real(0.7L));
      return static_cast<double>(-(x - Real(1)) * Real(0.7L) / Real(0.3L));
    case 8:
      return static_cast<double>(Real(Decay<Real>(X)) * Arch<Real>(X) * Real(2.85L));
    case 9:
      return Power<Real>(StruckString<Real>(X), Real(0.45L));
    case 10:
      return Power<Real>(StruckString<Real>(X), Real(0.65L));
    default:  // curve 1, and any number outside 1..10
      return 1;
  }
}

}  // namespace klangvirke::curve_formulas
