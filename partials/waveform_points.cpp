// Two periods of the tone's waveform as points: the sum of the twelve
// partials with their sine and cosine parts, in the widest real type.
#include "partials/waveform_points.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine/round_half_even.h"

namespace klangvirke {
namespace {

using Coefficients = OneBased<OneBased<double, kPartialCount>, 2>;

// 1 + the 24 partial terms at position i, added in a fixed order (the sine
// parts of partials 1..12, then the cosine parts) in the widest real type.
long double WaveSum(const Coefficients& coef, int i) {
  constexpr long double kPi = std::numbers::pi_v<long double>;
  long double sum = 1.0L;
  for (int k = 1; k <= kPartialCount; ++k) {
    const long double angle = static_cast<long double>(2 * k * i) * kPi / 100.0L;
    sum += static_cast<long double>(coef[kSineRow][k]) * std::sin(angle);
  }
  for (int k = 1; k <= kPartialCount; ++k) {
    const long double angle = static_cast<long double>(2 * k * i) * kPi / 100.0L;
    sum += static_cast<long double>(coef[kCosineRow][k]) * std::cos(angle);
  }
  return sum;
}

}  // namespace

GraphPoints WaveformPoints(const Coefficients& coef, const PlotFrame& frame, int windowHeight) {
  const long double halfSpan = static_cast<long double>(frame.Top - frame.Bottom) / 2.0L;
  GraphPoints points;
  for (int i = 0; i < kGraphPointCount; ++i) {
    const long double y = WaveSum(coef, i) * halfSpan + frame.Bottom;
    const double x = (i * (frame.Right - frame.Left)) / 200.0 + frame.Left;
    points[static_cast<std::size_t>(i)] = {RoundHalfEven(x),
                                           windowHeight - RoundHalfEven(static_cast<double>(y))};
  }
  return points;
}

}  // namespace klangvirke
