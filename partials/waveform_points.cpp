// Two periods of the tone's waveform as points: the sum of the twelve
// partials with their sine and cosine parts, in the widest real type.
#include "partials/waveform_points.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine/round_half_even.h"

namespace klangvirke {
namespace {

using Coefficients = OneBased<OneBased<double, kPartialCount>, 2>;

// Partial k at point i stands at the angle 2 k i pi / 100; k i takes only
// these values.
constexpr int kProductCount = kPartialCount * (kGraphPointCount - 1) + 1;

// The sine and cosine of every angle the graph meets, each worked out once
// in the widest real type from the same expression as always, so the sums
// made from them are the same to the last bit as when each term had its own
// sine and cosine (whose argument reduction is slow in long double).
struct AngleTable {
  std::array<long double, kProductCount> sine;
  std::array<long double, kProductCount> cosine;
};

const AngleTable& Angles() {
  static const AngleTable table = [] {
    constexpr long double kPi = std::numbers::pi_v<long double>;
    // Each angle goes through memory the compiler cannot see into, so that
    // the sines come from the library at run time, as the sums always had
    // them, not from the compiler's own exact arithmetic, whose last bit
    // differs for some angles.
    const auto angle = [](int product) {
      volatile long double opaque = static_cast<long double>(2 * product) * kPi / 100.0L;
      return opaque;
    };
    AngleTable t;
    for (int product = 0; product < kProductCount; ++product) {
      t.sine[static_cast<std::size_t>(product)] = std::sin(angle(product));
      t.cosine[static_cast<std::size_t>(product)] = std::cos(angle(product));
    }
    return t;
  }();
  return table;
}

// 1 + the 24 partial terms at position i, added in a fixed order (the sine
// parts of partials 1..12, then the cosine parts) in the widest real type.
long double WaveSum(const AngleTable& angles, const Coefficients& coef, int i) {
  long double sum = 1.0L;
  for (int k = 1; k <= kPartialCount; ++k) {
    sum +=
        static_cast<long double>(coef[kSineRow][k]) * angles.sine[static_cast<std::size_t>(k * i)];
  }
  for (int k = 1; k <= kPartialCount; ++k) {
    sum += static_cast<long double>(coef[kCosineRow][k]) *
           angles.cosine[static_cast<std::size_t>(k * i)];
  }
  return sum;
}

}  // namespace

WaveformSums WaveformSumsOf(const Coefficients& coef) {
  const AngleTable& angles = Angles();
  WaveformSums sums;
  for (int i = 0; i < kGraphPointCount; ++i) {
    sums[static_cast<std::size_t>(i)] = WaveSum(angles, coef, i);
  }
  return sums;
}

GraphPoints WaveformPoints(const Coefficients& coef, const PlotFrame& frame, int windowHeight) {
  const long double halfSpan = static_cast<long double>(frame.Top - frame.Bottom) / 2.0L;
  const WaveformSums sums = WaveformSumsOf(coef);
  GraphPoints points;
  for (int i = 0; i < kGraphPointCount; ++i) {
    const long double y = sums[static_cast<std::size_t>(i)] * halfSpan + frame.Bottom;
    const double x = (i * (frame.Right - frame.Left)) / 200.0 + frame.Left;
    points[static_cast<std::size_t>(i)] = {RoundHalfEven(x),
                                           windowHeight - RoundHalfEven(static_cast<double>(y))};
  }
  return points;
}

}  // namespace klangvirke
