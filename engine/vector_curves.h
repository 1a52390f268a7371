// The ten curves four positions at a time, the same formulas as CurveValue
// in double precision. A run of consecutive positions keeps the
// exponentials the curves need up to date by one multiplication a step,
// since e^(c x) over evenly spaced x is a geometric sequence.
#pragma once

#include <cmath>

#include "engine/vector_math.h"

// Each instruction-set variant of the image builder has its own copy (see
// fast_image_kernel.inc), so that no function compiled for one set is
// shared with another.
#ifndef FAST_IMAGE_VARIANT
#error "include through fast_image_kernel.inc"
#endif
namespace klangvirke::FAST_IMAGE_VARIANT::simd {

KV_INLINE Vec Arch(Vec x) {
  return ((x - 1.0) * -4.0) * x;
}

constexpr bool UsesDecay(int curveNo) {
  return curveNo == 6 || curveNo == 8;
}
constexpr bool UsesStruckString(int curveNo) {
  return curveNo == 9 || curveNo == 10;
}

// Positions index * scale for four consecutive indices, with e^(-3x) or
// e^(-6x) where the curve asks for one. A run is started afresh for every
// few hundred samples, so the products stay within a few units in the last
// place of the exact values.
class PositionRun {
 public:
  PositionRun(int firstIndex, double scale, double exponentPerUnit)
      : index_(firstIndex), scale_(scale), position_(Ramp(firstIndex) * scale) {
    if (exponentPerUnit != 0) {
      exp_ = ExpOf(exponentPerUnit * position_);
      expStep_ = std::exp(exponentPerUnit * kLanes * scale);
    }
  }

  KV_INLINE Vec Position() const { return position_; }
  KV_INLINE Vec Exp() const { return exp_; }  // e^(exponentPerUnit * x)

  KV_INLINE void Advance() {
    index_ += kLanes;
    position_ = Ramp(index_) * scale_;
    exp_ *= expStep_;
  }

 private:
  int index_;
  double scale_;
  Vec position_;
  Vec exp_ = Splat(0.0);
  double expStep_ = 0;
};

// The exponent per unit of x that the run of a curve must carry.
constexpr double ExponentFor(int curveNo) {
  return UsesDecay(curveNo) ? -3.0 : UsesStruckString(curveNo) ? -6.0 : 0.0;
}

KV_INLINE Vec Decay(const PositionRun& run) {
  const Vec x = run.Position();
  return run.Exp() * (1.0 - x * x * x);
}

KV_INLINE Vec StruckString(const PositionRun& run) {
  const Vec x = run.Position();
  const Vec first = run.Exp() * (85.0 * x * (2.0 / 9.0 - x));
  const Vec second = ((1.045 - x) * x) * 3.5;
  const Vec r = (first + second) * 1.125 - Arch(x) * (0.5 * x);
  return Select(r > 0.0, r, Splat(0.001));
}

template <int CurveNo>
KV_INLINE Vec CurveAt(const PositionRun& run) {
  const Vec x = run.Position();
  if constexpr (CurveNo == 2) {
    return Select(x < 0.2, 5.0 * x, Select(x > 0.8, 5.0 - 5.0 * x, Splat(1.0)));
  } else if constexpr (CurveNo == 3) {
    const Vec p = Arch(x);
    return SqrtOf(Select(p > 0.0, p, Splat(0.0)));
  } else if constexpr (CurveNo == 4) {
    return Arch(x);
  } else if constexpr (CurveNo == 5) {
    return Select(x < 0.5, 2.0 * x, -(x - 1.0) * 2.0);
  } else if constexpr (CurveNo == 6) {
    return Decay(run);
  } else if constexpr (CurveNo == 7) {
    // x < 0.7 in long double, as CurveValue compares, is x <= 0.7 in double.
    return Select(
        x < 0.1, 10.0 * x,
        Select(x < 0.13, 2.0 - 10.0 * x, Select(x <= 0.7, Splat(0.7), -(x - 1.0) * 0.7 / 0.3)));
  } else if constexpr (CurveNo == 8) {
    return Decay(run) * Arch(x) * 2.85;
  } else if constexpr (CurveNo == 9) {
    return ExpOf(0.45 * LogOf(StruckString(run)));
  } else if constexpr (CurveNo == 10) {
    return ExpOf(0.65 * LogOf(StruckString(run)));
  } else {
    return Splat(1.0);
  }
}

// count values (a multiple of kLanes) of curve CurveNo at the positions
// (first + m) * scale.
template <int CurveNo>
void FillCurveWith(int first, double scale, int count, double* out) {
  PositionRun run(first, scale, ExponentFor(CurveNo));
  for (int m = 0; m < count; m += kLanes, run.Advance()) {
    Store(out + m, CurveAt<CurveNo>(run));
  }
}

inline void FillCurve(int curveNo, int first, double scale, int count, double* out) {
  switch (curveNo) {
    case 2:
      return FillCurveWith<2>(first, scale, count, out);
    case 3:
      return FillCurveWith<3>(first, scale, count, out);
    case 4:
      return FillCurveWith<4>(first, scale, count, out);
    case 5:
      return FillCurveWith<5>(first, scale, count, out);
    case 6:
      return FillCurveWith<6>(first, scale, count, out);
    case 7:
      return FillCurveWith<7>(first, scale, count, out);
    case 8:
      return FillCurveWith<8>(first, scale, count, out);
    case 9:
      return FillCurveWith<9>(first, scale, count, out);
    case 10:
      return FillCurveWith<10>(first, scale, count, out);
    default:
      return FillCurveWith<1>(first, scale, count, out);
  }
}

// u^n for n = 9 or 13, by squaring.
KV_INLINE Vec PowerOf(Vec u, int n) {
  const Vec u2 = u * u;
  const Vec u4 = u2 * u2;
  const Vec u8 = u4 * u4;
  return n == 9 ? u8 * u : u8 * u4 * u;
}

// Curves 9 and 10 at the same positions: the struck-string shape to the
// powers 9/20 and 13/20, both from one twentieth power.
inline void FillStruckStringPair(int firstNo, int secondNo, int first, double scale, int count,
                                 double* firstOut, double* secondOut) {
  const int firstPower = firstNo == 9 ? 9 : 13;
  const int secondPower = secondNo == 9 ? 9 : 13;
  PositionRun run(first, scale, ExponentFor(9));
  for (int m = 0; m < count; m += kLanes, run.Advance()) {
    const Vec twentieth = ExpOf(0.05 * LogOf(StruckString(run)));
    Store(firstOut + m, PowerOf(twentieth, firstPower));
    Store(secondOut + m, PowerOf(twentieth, secondPower));
  }
}

}  // namespace klangvirke::FAST_IMAGE_VARIANT::simd
