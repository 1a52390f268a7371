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
// Inlined everywhere: a call would pass the vectors through memory.
#define KV_INLINE inline __attribute__((always_inline))

namespace klangvirke::FAST_IMAGE_VARIANT::simd {

// One AVX-512 register holds eight doubles; elsewhere four, which is one
// AVX register or two SSE ones.
#if defined(__AVX512F__)
constexpr int kLanes = 8;
#else
constexpr int kLanes = 4;
#endif
constexpr int kVectorBytes = kLanes * 8;
using Vec = double __attribute__((vector_size(kVectorBytes)));
using Bits = std::uint64_t __attribute__((vector_size(kVectorBytes)));
using Mask = std::int64_t __attribute__((vector_size(kVectorBytes)));  // all ones or zero per lane

KV_INLINE Vec Splat(double v) {
  return Vec{} + v;
}
KV_INLINE Vec Ramp(double first) {
#if defined(__AVX512F__)
  return Splat(first) + Vec{0, 1, 2, 3, 4, 5, 6, 7};
#else
  return Splat(first) + Vec{0, 1, 2, 3};
#endif
}
// Lane by lane: yes where the mask is set, no elsewhere. Written with bit
// operations, which every SIMD level has, rather than a vector ?: that needs
// 64-bit integer compares.
KV_INLINE Vec Select(Mask m, Vec yes, Vec no) {
  const Bits set = (Bits)m;
  return (Vec)(((Bits)yes & set) | ((Bits)no & ~set));
}
KV_INLINE Vec Load(const double* at) {
  Vec v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
KV_INLINE void Store(double* at, Vec v) {
  std::memcpy(at, &v, sizeof v);
}

// 1.5 * 2^52: adding it rounds a double below 2^51 in size to an integer
// (to nearest, ties to even) and leaves that integer in the low mantissa bits.
inline constexpr double kRoundingMagic = 0x1.8p52;

KV_INLINE Vec RoundToInteger(Vec x) {
  return (x + kRoundingMagic) - kRoundingMagic;
}

// The integer of a double that already holds one, as two's complement bits.
KV_INLINE Bits IntegerBits(Vec wholeNumber) {
  return (Bits)(wholeNumber + kRoundingMagic) - (Bits)Splat(kRoundingMagic);
}

struct SinCos {
  Vec sin;
  Vec cos;
};

// sin and cos of x for |x| up to about 1.6e6 (where the three-part pi/2 below
// still reduces exactly).
KV_INLINE SinCos SinCosOf(Vec x) {
  constexpr double kTwoOverPi = 6.36619772367581382433e-01;
  constexpr double kPio2Hi = 1.57079632673412561417e+00;   // first 33 bits of pi/2
  constexpr double kPio2Mid = 6.07710050630396597660e-11;  // next 33 bits
  constexpr double kPio2Lo = 2.02226624879595063154e-21;   // the rest
  const Vec q = RoundToInteger(x * kTwoOverPi);
  Vec r = x - q * kPio2Hi;
  r = r - q * kPio2Mid;
  r = r - q * kPio2Lo;
  // The kernels' polynomials in z = r^2, evaluated in Estrin's scheme.
  const Vec z = r * r;
  const Vec z2 = z * z;
  const Vec z4 = z2 * z2;
  const Vec sinPoly = ((-1.66666666666666324348e-01 + z * 8.33333333332248946124e-03) +
                       z2 * (-1.98412698298579493134e-04 + z * 2.75573137070700676789e-06)) +
                      z4 * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10);
  const Vec cosPoly = ((4.16666666666666019037e-02 + z * -1.38888888888741095749e-03) +
                       z2 * (2.48015872894767294178e-05 + z * -2.75573143513906633035e-07)) +
                      z4 * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11);
  const Vec sinR = r + (r * z) * sinPoly;
  const Vec cosR = (1.0 - 0.5 * z) + z2 * cosPoly;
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
KV_INLINE Vec ExpOf(Vec x) {
  constexpr double kLog2e = 1.44269504088896338700e+00;
  constexpr double kLn2Hi = 6.93147180369123816490e-01;
  constexpr double kLn2Lo = 1.90821492927058770002e-10;
  x = Select(x > 700.0, Splat(700.0), x);
  x = Select(x < -700.0, Splat(-700.0), x);
  const Vec n = RoundToInteger(x * kLog2e);
  const Vec r = (x - n * kLn2Hi) - n * kLn2Lo;
  // Taylor series to r^13: |r| <= ln(2)/2 leaves a remainder below 2^-56.
  // Evaluated in Estrin's scheme, whose short dependency chains let the
  // processor work on several terms at once.
  const Vec r2 = r * r;
  const Vec r4 = r2 * r2;
  const Vec r8 = r4 * r4;
  const Vec q0 = 1.0 + r;
  const Vec q1 = 1.0 / 2 + r * (1.0 / 6);
  const Vec q2 = 1.0 / 24 + r * (1.0 / 120);
  const Vec q3 = 1.0 / 720 + r * (1.0 / 5040);
  const Vec q4 = 1.0 / 40320 + r * (1.0 / 362880);
  const Vec q5 = 1.0 / 3628800 + r * (1.0 / 39916800);
  const Vec q6 = 1.0 / 479001600 + r * (1.0 / 6227020800);
  const Vec low = (q0 + q1 * r2) + (q2 + q3 * r2) * r4;
  const Vec high = (q4 + q5 * r2) + q6 * r4;
  const Vec p = low + high * r8;
  return (Vec)((Bits)p + (IntegerBits(n) << 52));
}

// The natural logarithm of a positive normal x.
KV_INLINE Vec LogOf(Vec x) {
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

// SampleByte lane by lane: a value that is not a number becomes 0, the rest
// is held within -127..128, truncated toward zero and lifted by 127.
KV_INLINE void SampleBytes(Vec mixPerTone, std::uint8_t* out) {
  using Ints = std::int32_t __attribute__((vector_size(kLanes * 4)));
  using IntBytes = std::uint8_t __attribute__((vector_size(kLanes * 4)));
  Vec held = Select(mixPerTone == mixPerTone, mixPerTone, Splat(0.0));
  held = Select(held < -127.0, Splat(-127.0), held);
  held = Select(held > 128.0, Splat(128.0), held);
  // Each lane now holds 0..255: its lowest byte is the sample.
  const IntBytes lifted = (IntBytes)(__builtin_convertvector(held, Ints) + 127);
#if defined(__AVX512F__)
  const auto bytes = __builtin_shufflevector(lifted, lifted, 0, 4, 8, 12, 16, 20, 24, 28);
#else
  const auto bytes = __builtin_shufflevector(lifted, lifted, 0, 4, 8, 12);
#endif
  static_assert(sizeof bytes == kLanes);
  std::memcpy(out, &bytes, sizeof bytes);
}

KV_INLINE Vec SqrtOf(Vec x) {
  Vec out = x;
  for (int lane = 0; lane < kLanes; ++lane) {
    out[lane] = __builtin_sqrt(x[lane]);
  }
  return out;
}

}  // namespace klangvirke::FAST_IMAGE_VARIANT::simd
