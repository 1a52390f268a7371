// Four doubles at a time: sine and cosine, exp and log, written with the
// compiler's vector extension so that they compile to SIMD instructions on
// any target. Accuracy is within a few units in the last place over the
// ranges the image builder uses; none of them raises or sets errno.
#pragma once

#include <cstdint>
#include <cstring>

// Each instruction-set variant of the image builder has its own copy (see
// fast_image_kernel.inc), so that no function compiled for one set is
// shared with another.
#ifndef FAST_IMAGE_VARIANT
#error "include through fast_image_kernel.inc"
#endif
namespace klangvirke::FAST_IMAGE_VARIANT::simd {

constexpr int kLanes = 4;
constexpr int kVectorBytes = kLanes * 8;
using Vec = double __attribute__((vector_size(kVectorBytes)));
using Bits = std::uint64_t __attribute__((vector_size(kVectorBytes)));
using Mask = std::int64_t __attribute__((vector_size(kVectorBytes)));  // all ones or zero per lane

inline Vec Splat(double v) { return Vec{} + v; }
inline Vec Ramp(double first) { return Splat(first) + Vec{0, 1, 2, 3}; }
// Lane by lane: yes where the mask is set, no elsewhere. Written with bit
// operations, which every SIMD level has, rather than a vector ?: that needs
// 64-bit integer compares.
inline Vec Select(Mask m, Vec yes, Vec no) {
  const Bits set = (Bits)m;
  return (Vec)(((Bits)yes & set) | ((Bits)no & ~set));
}
inline Vec Load(const double* at) {
  Vec v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
inline void Store(double* at, Vec v) { std::memcpy(at, &v, sizeof v); }

// 1.5 * 2^52: adding it rounds a double below 2^51 in size to an integer
// (to nearest, ties to even) and leaves that integer in the low mantissa bits.
inline constexpr double kRoundingMagic = 0x1.8p52;

inline Vec RoundToInteger(Vec x) { return (x + kRoundingMagic) - kRoundingMagic; }

// The integer of a double that already holds one, as two's complement bits.
inline Bits IntegerBits(Vec wholeNumber) {
  return (Bits)(wholeNumber + kRoundingMagic) - (Bits)Splat(kRoundingMagic);
}

struct SinCos {
  Vec sin;
  Vec cos;
};

// sin and cos of x for |x| up to about 1.6e6 (where the three-part pi/2 below
// still reduces exactly).
inline SinCos SinCosOf(Vec x) {
  constexpr double kTwoOverPi = 6.36619772367581382433e-01;
  constexpr double kPio2Hi = 1.57079632673412561417e+00;  // first 33 bits of pi/2
  constexpr double kPio2Mid = 6.07710050630396597660e-11;  // next 33 bits
  constexpr double kPio2Lo = 2.02226624879595063154e-21;   // the rest
  const Vec q = RoundToInteger(x * kTwoOverPi);
  Vec r = x - q * kPio2Hi;
  r = r - q * kPio2Mid;
  r = r - q * kPio2Lo;
  const Vec z = r * r;
  const Vec sinR =
      r + r * z *
              (-1.66666666666666324348e-01 +
               z * (8.33333333332248946124e-03 +
                    z * (-1.98412698298579493134e-04 +
                         z * (2.75573137070700676789e-06 +
                              z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
  const Vec cosR =
      (1.0 - 0.5 * z) +
      z * z *
          (4.16666666666666019037e-02 +
           z * (-1.38888888888741095749e-03 +
                z * (2.48015872894767294178e-05 +
                     z * (-2.75573143513906633035e-07 +
                          z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
  // The quadrant: odd ones swap sine and cosine, the sign follows bit 1.
  const Bits quadrant = IntegerBits(q);
  const Bits odd = Bits{} - (quadrant & 1);
  const Bits sinBits = ((Bits)sinR & ~odd) | ((Bits)cosR & odd);
  const Bits cosBits = ((Bits)cosR & ~odd) | ((Bits)sinR & odd);
  const Bits sinSign = (quadrant & 2) << 62;
  const Bits cosSign = ((quadrant + 1) & 2) << 62;
  return {(Vec)(sinBits ^ sinSign), (Vec)(cosBits ^ cosSign)};
}

// e^x for x in about -700..700.
inline Vec ExpOf(Vec x) {
  constexpr double kLog2e = 1.44269504088896338700e+00;
  constexpr double kLn2Hi = 6.93147180369123816490e-01;
  constexpr double kLn2Lo = 1.90821492927058770002e-10;
  x = Select(x > 700.0, Splat(700.0), x);
  x = Select(x < -700.0, Splat(-700.0), x);
  const Vec n = RoundToInteger(x * kLog2e);
  const Vec r = (x - n * kLn2Hi) - n * kLn2Lo;
  // Taylor series to r^13: |r| <= ln(2)/2 leaves a remainder below 2^-56.
  Vec p = Splat(1.0 / 6227020800.0);
  p = p * r + 1.0 / 479001600.0;
  p = p * r + 1.0 / 39916800.0;
  p = p * r + 1.0 / 3628800.0;
  p = p * r + 1.0 / 362880.0;
  p = p * r + 1.0 / 40320.0;
  p = p * r + 1.0 / 5040.0;
  p = p * r + 1.0 / 720.0;
  p = p * r + 1.0 / 120.0;
  p = p * r + 1.0 / 24.0;
  p = p * r + 1.0 / 6.0;
  p = p * r + 0.5;
  p = p * r + 1.0;
  p = p * r + 1.0;
  return (Vec)((Bits)p + (IntegerBits(n) << 52));
}

// The natural logarithm of a positive normal x.
inline Vec LogOf(Vec x) {
  constexpr double kLn2Hi = 6.93147180369123816490e-01;
  constexpr double kLn2Lo = 1.90821492927058770002e-10;
  constexpr double kSqrt2 = 1.41421356237309514547e+00;
  const Bits bits = (Bits)x;
  const Bits biasedExponent = (bits >> 52) & 0x7ff;
  Vec m = (Vec)((bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);  // in [1, 2)
  const Mask high = m > kSqrt2;
  m = Select(high, m * 0.5, m);
  const Vec exponentAsDouble = (Vec)(biasedExponent | 0x4330000000000000ULL) - 0x1p52;
  const Vec k = (exponentAsDouble - 1023.0) + Select(high, Splat(1.0), Splat(0.0));
  const Vec f = m - 1.0;
  const Vec s = f / (2.0 + f);
  const Vec z = s * s;
  const Vec w = z * z;
  const Vec t1 = w * (3.999999999940941908e-01 +
                      w * (2.222219843214978396e-01 + w * 1.531383769920937332e-01));
  const Vec t2 = z * (6.666666666666735130e-01 +
                      w * (2.857142874366239149e-01 +
                           w * (1.818357216161805012e-01 + w * 1.479819860511658591e-01)));
  const Vec rest = t2 + t1;
  const Vec halfSquare = 0.5 * f * f;
  return k * kLn2Hi - ((halfSquare - (s * (halfSquare + rest) + k * kLn2Lo)) - f);
}

inline Vec SqrtOf(Vec x) {
  Vec out = x;
  for (int lane = 0; lane < kLanes; ++lane) {
    out[lane] = __builtin_sqrt(x[lane]);
  }
  return out;
}

}  // namespace klangvirke::FAST_IMAGE_VARIANT::simd
