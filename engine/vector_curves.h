// The ten curves four positions at a time, the same formulas as CurveValue
// in double precision. A run of consecutive positions keeps the
// exponentials the curves need up to date by one multiplication a step,
// since e^(c x) over evenly spaced x is a geometric sequence.
#pragma once

#include <algorithm>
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

// Positions index * scale for four indices stride apart (consecutive ones
// by default), with e^(-3x) or e^(-6x) where the curve asks for one. A run
// is started afresh for every few hundred samples, so the products stay
// within a few units in the last place of the exact values.
class PositionRun {
 public:
  PositionRun(int firstIndex, double scale, double exponentPerUnit, int stride = 1)
      : index_(firstIndex), stride_(stride), scale_(scale), position_(Positions()) {
    if (exponentPerUnit != 0) {
      exp_ = ExpOf(exponentPerUnit * position_);
      expStep_ = std::exp(exponentPerUnit * kLanes * stride * scale);
    }
  }

  KV_INLINE Vec Position() const { return position_; }
  KV_INLINE Vec Exp() const { return exp_; }  // e^(exponentPerUnit * x)

  KV_INLINE void Advance() {
    index_ += kLanes * stride_;
    position_ = Positions();
    exp_ *= expStep_;
  }

 private:
  KV_INLINE Vec Positions() const { return (Ramp(0) * stride_ + index_) * scale_; }

  int index_;
  int stride_;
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

// The dearest curves, 9 and 10, raise the struck-string shape to a power
// through a logarithm and an exponential. They change slowly against the
// sample rate, so they are computed exactly only at every kGridStep-th
// position, and in between read off the cubic through the four nearest of
// those grid values. The cubic of a stretch is used only where the fourth
// differences of the grid around it show that it stays within
// kGridTolerance of the exact curve; elsewhere (at the steep start of the
// shape, at the corner where it is floored, along short tones) the stretch
// is computed exactly.
constexpr int kGridStep = 16;
constexpr double kGridTolerance = 1e-12;
constexpr int kMaxStretches = 64;  // enough for a block
static_assert(kGridStep % kLanes == 0);

// The cubics of kLanes neighbouring stretches, one a lane: the cubic of a
// stretch runs through the grid values y0..y3 at t = -1, 0, 1, 2 and is
// c0 + c1 t + c2 t^2 + c3 t^3 on the stretch itself, 0 <= t < 1.
struct Cubics {
  Vec c0, c1, c2, c3;
  Mask closeEnough;
};

// grid + g holds, for the stretch of each lane, the grid values from two
// places before it to three after its start.
KV_INLINE Cubics CubicsAt(const double* grid) {
  Vec y[6];
  for (int k = 0; k < 6; ++k) {
    y[k] = Load(grid + k);
  }
  // The cubic's largest error on the stretch is about h^4 |f''''| / 43, and
  // a fourth difference of the grid is about h^4 f''''. The larger of the
  // two around the stretch is taken, with a margin.
  const Vec before = (y[0] + y[4]) - 4.0 * (y[1] + y[3]) + 6.0 * y[2];
  const Vec after = (y[1] + y[5]) - 4.0 * (y[2] + y[4]) + 6.0 * y[3];
  const Vec fourth = Select(before > after, before, after);
  const Vec least = Select(before < after, before, after);
  constexpr double kLimit = 32 * kGridTolerance;
  Cubics c;
  c.closeEnough = (fourth <= kLimit) & (least >= -kLimit);
  c.c0 = y[2];
  c.c1 = (y[3] - y[2] * 0.5) - (y[1] * (1.0 / 3) + y[4] * (1.0 / 6));
  c.c2 = (y[1] + y[3]) * 0.5 - y[2];
  c.c3 = (y[4] - y[1]) * (1.0 / 6) + (y[2] - y[3]) * 0.5;
  return c;
}

template <int CurveNo>
void FillCurveOnGrid(int first, double scale, int count, double* out) {
  const int stretches = (count + kGridStep - 1) / kGridStep;
  if (stretches > kMaxStretches) {
    return FillCurveWith<CurveNo>(first, scale, count, out);
  }
  // grid[q + 2] is the curve at first + q * kGridStep, for q = -2 .. stretches + 2:
  // stretch g lies between q = g and g + 1, its cubic passes through
  // q = g - 1 .. g + 2, and its fourth differences reach one further out.
  constexpr int kOutside = 5;
  double grid[kMaxStretches + kOutside + 2 * kLanes];
  PositionRun run(first - 2 * kGridStep, scale, ExponentFor(CurveNo), kGridStep);
  for (int q = 0; q < stretches + kOutside + kLanes; q += kLanes, run.Advance()) {
    Store(grid + q, CurveAt<CurveNo>(run));
  }
  double coef[4][kMaxStretches + kLanes];
  std::int64_t closeEnough[kMaxStretches + kLanes];
  for (int g = 0; g < stretches; g += kLanes) {
    const Cubics c = CubicsAt(grid + g);
    Store(coef[0] + g, c.c0);
    Store(coef[1] + g, c.c1);
    Store(coef[2] + g, c.c2);
    Store(coef[3] + g, c.c3);
    std::memcpy(closeEnough + g, &c.closeEnough, sizeof c.closeEnough);
  }
  for (int g = 0; g < stretches; ++g) {
    const int from = g * kGridStep;
    const int length = std::min(kGridStep, count - from);
    if (closeEnough[g] == 0) {
      FillCurveWith<CurveNo>(first + from, scale, length, out + from);
      continue;
    }
    for (int m = 0; m < length; m += kLanes) {
      const Vec t = Ramp(m) * (1.0 / kGridStep);
      Store(out + from + m, ((coef[3][g] * t + coef[2][g]) * t + coef[1][g]) * t + coef[0][g]);
    }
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
      return FillCurveOnGrid<9>(first, scale, count, out);
    case 10:
      return FillCurveOnGrid<10>(first, scale, count, out);
    default:
      return FillCurveWith<1>(first, scale, count, out);
  }
}

}  // namespace klangvirke::FAST_IMAGE_VARIANT::simd
