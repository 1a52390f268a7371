/*
 * Samples the loudness along a span and matches that outline against the envelope curves. Both
 * steps place value m at m / (count - 1), so the first one's result fits the second as it is.
 */
#include "analysis/envelope_fit.h"

#include <algorithm>

#include "engine/curve_formulas.h"
#include "engine/curves.h"

namespace klangvirke::analysis {

std::vector<double> EnvelopeOf(const SquareSums& squares, ActiveSpan span, int window, int count) {
  const int total = squares.Size();
  std::vector<double> envelope(static_cast<std::size_t>(count));
  for (int m = 0; m < count; ++m) {
    const double x = count > 1 ? m / static_cast<double>(count - 1) : 0.0;
    const int centre = span.begin + static_cast<int>(x * (span.Length() - 1));
    // Near an end the window is shifted inward, not shortened: with 1000 samples, a window of 100
    // and centre 990, it begins at 900 instead of 940.
    const int begin = std::clamp(centre - window / 2, 0, std::max(0, total - window));
    envelope[static_cast<std::size_t>(m)] =
        squares.RootMeanSquare(begin, std::min(total, begin + window));
  }
  return envelope;
}

CurveFit NearestEnvelopeCurve(std::span<const double> envelope) {
  const int count = static_cast<int>(envelope.size());
  double energy = 0;
  for (const double e : envelope) {
    energy += e * e;
  }
  // The best factor leaves a misfit of at most 1, so starting at 2 lets the first curve in; on a
  // tie the earlier curve stays, as with a silent envelope.
  CurveFit best{kFirstCurve, 2.0};
  for (int curve = kFirstCurve; curve <= kLastCurve; ++curve) {
    double cross = 0;
    double own = 0;
    std::vector<double> shape(envelope.size());
    for (int m = 0; m < count; ++m) {
      const double x = count > 1 ? m / static_cast<double>(count - 1) : 0.0;
      shape[m] = curve_formulas::Curve<double>(curve, x);
      cross += shape[m] * envelope[m];
      own += shape[m] * shape[m];
    }
    const double factor = own > 0 ? cross / own : 0.0;
    double left = 0;
    for (int m = 0; m < count; ++m) {
      const double d = envelope[m] - factor * shape[m];
      left += d * d;
    }
    const double misfit = energy > 0 ? left / energy : 1.0;
    if (misfit < best.misfit) {
      best = {curve, misfit};
    }
  }
  return best;
}

}  // namespace klangvirke::analysis
