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

// grid[q + 2] holds the curve at first + q * kGridStep, for q = -2 up to
// stretches + 2 and a few more: stretch g lies between q = g and g + 1, its
// cubic passes through q = g - 1 .. g + 2, and its fourth differences reach
// one further out on either side. The stretches are handled kLanes at a time.
constexpr int kGridOutside = 5;
using Grid = double[kMaxStretches + kGridOutside + kLanes];

constexpr int StretchesIn(int count) {
  return (count + kGridStep - 1) / kGridStep;
}
constexpr int GridValuesFor(int stretches) {
  return (stretches + kLanes - 1) / kLanes * kLanes + kGridOutside;
}

template <int CurveNo>
void FillGrid(int first, double scale, int stretches, double* grid) {
  PositionRun run(first - 2 * kGridStep, scale, ExponentFor(CurveNo), kGridStep);
  for (int q = 0; q < GridValuesFor(stretches); q += kLanes, run.Advance()) {
    Store(grid + q, CurveAt<CurveNo>(run));
  }
}

// u^n for n = 9 or 13, by squaring.
KV_INLINE Vec PowerOf(Vec u, int n) {
  const Vec u2 = u * u;
  const Vec u4 = u2 * u2;
  const Vec u8 = u4 * u4;
  return n == 9 ? u8 * u : u8 * u4 * u;
}

// The grids of curves 9 and 10 at the same positions: the struck-string
// shape to the powers 9/20 and 13/20, both from one twentieth power.
inline void FillStruckStringGrids(int first, double scale, int stretches, double* grid9,
                                  double* grid10) {
  PositionRun run(first - 2 * kGridStep, scale, ExponentFor(9), kGridStep);
  for (int q = 0; q < GridValuesFor(stretches); q += kLanes, run.Advance()) {
    const Vec twentieth = ExpOf(0.05 * LogOf(StruckString(run)));
    Store(grid9 + q, PowerOf(twentieth, 9));
    Store(grid10 + q, PowerOf(twentieth, 13));
  }
}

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
  // a fourth difference of the grid is about h^4 f''''. Both fourth
  // differences around the stretch must be small, with a margin.
  const Vec before = (y[0] + y[4]) - 4.0 * (y[1] + y[3]) + 6.0 * y[2];
  const Vec after = (y[1] + y[5]) - 4.0 * (y[2] + y[4]) + 6.0 * y[3];
  constexpr double kLimit = 32 * kGridTolerance;
  Cubics c;
  c.closeEnough = (before <= kLimit) & (before >= -kLimit) & (after <= kLimit) & (after >= -kLimit);
  c.c0 = y[2];
  c.c1 = (y[3] - y[2] * 0.5) - (y[1] * (1.0 / 3) + y[4] * (1.0 / 6));
  c.c2 = (y[1] + y[3]) * 0.5 - y[2];
  c.c3 = (y[4] - y[1]) * (1.0 / 6) + (y[2] - y[3]) * 0.5;
  return c;
}

struct Cubic {
  double c0, c1, c2, c3;
};

// count values of the cubic at t = 0, 1 / kGridStep, 2 / kGridStep, ...
KV_INLINE void FillFromCubic(const Cubic& c, int count, double* out) {
  const Vec c0 = Splat(c.c0);
  const Vec c1 = Splat(c.c1);
  const Vec c2 = Splat(c.c2);
  const Vec c3 = Splat(c.c3);
  for (int m = 0; m < count; m += kLanes) {
    const Vec t = Ramp(m) * (1.0 / kGridStep);
    Store(out + m, ((c3 * t + c2) * t + c1) * t + c0);
  }
}

// count values of curve CurveNo at (first + m) * scale from its grid: by the
// cubics where they are close enough, exactly elsewhere.
template <int CurveNo>
void FillFromGrid(const double* grid, int first, double scale, int count, double* out) {
  const int stretches = StretchesIn(count);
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
    if (closeEnough[g] == 0) {
      // The whole run of such stretches in one go.
      int end = g + 1;
      while (end < stretches && closeEnough[end] == 0) {
        ++end;
      }
      FillCurveWith<CurveNo>(first + from, scale, std::min(end * kGridStep, count) - from,
                             out + from);
      g = end - 1;
      continue;
    }
    const Cubic cubic{coef[0][g], coef[1][g], coef[2][g], coef[3][g]};
    if (count - from >= kGridStep) {
      FillFromCubic(cubic, kGridStep, out + from);
    } else {
      FillFromCubic(cubic, count - from, out + from);
    }
  }
}

template <int CurveNo>
void FillCurveOnGrid(int first, double scale, int count, double* out) {
  const int stretches = StretchesIn(count);
  if (stretches > kMaxStretches) {
    return FillCurveWith<CurveNo>(first, scale, count, out);
  }
  Grid grid;
  FillGrid<CurveNo>(first, scale, stretches, grid);
  FillFromGrid<CurveNo>(grid, first, scale, count, out);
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

// Curves 9 and 10 (in either order) at the same positions, sharing the work
// of their grids.
inline void FillStruckStringPair(int firstNo, int first, double scale, int count, double* firstOut,
                                 double* secondOut) {
  const int stretches = StretchesIn(count);
  if (stretches > kMaxStretches) {
    FillCurve(firstNo, first, scale, count, firstOut);
    FillCurve(firstNo == 9 ? 10 : 9, first, scale, count, secondOut);
    return;
  }
  Grid grid9;
  Grid grid10;
  FillStruckStringGrids(first, scale, stretches, grid9, grid10);
  double* out9 = firstNo == 9 ? firstOut : secondOut;
  double* out10 = firstNo == 9 ? secondOut : firstOut;
  FillFromGrid<9>(grid9, first, scale, count, out9);
  FillFromGrid<10>(grid10, first, scale, count, out10);
}

}  // namespace klangvirke::FAST_IMAGE_VARIANT::simd
