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

inline Vec Arch(Vec x) { return ((x - 1.0) * -4.0) * x; }

inline bool UsesDecay(int curveNo) { return curveNo == 6 || curveNo == 8; }
inline bool UsesStruckString(int curveNo) { return curveNo == 9 || curveNo == 10; }

// Positions index * scale for four consecutive indices, with e^(-3x) and
// e^(-6x) where the curves ask for them. A run is started afresh for every
// few hundred samples, so the products stay within a few units in the last
// place of the exact values.
class PositionRun {
 public:
  PositionRun(int firstIndex, double scale, bool decay, bool struck)
      : index_(firstIndex), scale_(scale), position_(Ramp(firstIndex) * scale) {
    if (decay) {
      decay_ = ExpOf(-3.0 * position_);
      decayStep_ = std::exp(-3.0 * kLanes * scale);
    }
    if (struck) {
      struck_ = ExpOf(-6.0 * position_);
      struckStep_ = std::exp(-6.0 * kLanes * scale);
    }
  }

  Vec Position() const { return position_; }
  Vec DecayExp() const { return decay_; }    // e^(-3x)
  Vec StruckExp() const { return struck_; }  // e^(-6x)

  void Advance() {
    index_ += kLanes;
    position_ = Ramp(index_) * scale_;
    decay_ *= decayStep_;
    struck_ *= struckStep_;
  }

 private:
  int index_;
  double scale_;
  Vec position_;
  Vec decay_ = Splat(0.0);
  Vec struck_ = Splat(0.0);
  double decayStep_ = 0;
  double struckStep_ = 0;
};

inline Vec Decay(const PositionRun& run) {
  const Vec x = run.Position();
  return run.DecayExp() * (1.0 - x * x * x);
}

inline Vec StruckString(const PositionRun& run) {
  const Vec x = run.Position();
  const Vec first = run.StruckExp() * (85.0 * x * (2.0 / 9.0 - x));
  const Vec second = ((1.045 - x) * x) * 3.5;
  const Vec r = (first + second) * 1.125 - Arch(x) * (0.5 * x);
  return Select(r > 0.0, r, Splat(0.001));
}

// Curves 9 and 10 are the struck-string shape to the powers 9/20 and 13/20.
inline int StruckStringTwentieths(int curveNo) { return curveNo == 9 ? 9 : 13; }

// u^n for n = 9 or 13, by squaring.
inline Vec PowerOf(Vec u, int n) {
  const Vec u2 = u * u;
  const Vec u4 = u2 * u2;
  const Vec u8 = u4 * u4;
  return n == 9 ? u8 * u : u8 * u4 * u;
}

inline Vec CurveAt(int curveNo, const PositionRun& run) {
  const Vec x = run.Position();
  switch (curveNo) {
    case 2:
      return Select(x < 0.2, 5.0 * x, Select(x > 0.8, 5.0 - 5.0 * x, Splat(1.0)));
    case 3: {
      const Vec p = Arch(x);
      return SqrtOf(Select(p > 0.0, p, Splat(0.0)));
    }
    case 4:
      return Arch(x);
    case 5:
      return Select(x < 0.5, 2.0 * x, -(x - 1.0) * 2.0);
    case 6:
      return Decay(run);
    case 7:
      // x < 0.7 in long double, as CurveValue compares, is x <= 0.7 in double.
      return Select(x < 0.1, 10.0 * x,
                    Select(x < 0.13, 2.0 - 10.0 * x,
                           Select(x <= 0.7, Splat(0.7), -(x - 1.0) * 0.7 / 0.3)));
    case 8:
      return Decay(run) * Arch(x) * 2.85;
    case 9:
    case 10:
      return ExpOf((curveNo == 9 ? 0.45 : 0.65) * LogOf(StruckString(run)));
    default:
      return Splat(1.0);
  }
}

struct CurvePair {
  Vec first;
  Vec second;
};

// Two curves at the same positions, sharing the work they have in common.
inline CurvePair CurvesAt(int firstNo, int secondNo, const PositionRun& run) {
  if (UsesStruckString(firstNo) && UsesStruckString(secondNo)) {
    const Vec twentieth = ExpOf(0.05 * LogOf(StruckString(run)));
    return {PowerOf(twentieth, StruckStringTwentieths(firstNo)),
            PowerOf(twentieth, StruckStringTwentieths(secondNo))};
  }
  const Vec first = CurveAt(firstNo, run);
  return {first, firstNo == secondNo ? first : CurveAt(secondNo, run)};
}

}  // namespace klangvirke::FAST_IMAGE_VARIANT::simd
