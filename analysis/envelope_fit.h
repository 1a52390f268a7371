// The volume over a tone's length, and the one of the ten envelope curves
// that it is nearest.
#pragma once

#include <span>
#include <vector>

#include "analysis/active_span.h"

namespace klangvirke::analysis {

// The amplitude (root mean square) at count evenly spaced places from the
// span's first sample to its last, each over window samples around it
// (within the recording).
std::vector<double> EnvelopeOf(const SquareSums& squares, ActiveSpan span, int window, int count);

struct CurveFit {
  int curve = 1;
  // What the curve, scaled to fit best, leaves unexplained: the sum of the
  // squared differences over the sum of the squared envelope values.
  double misfit = 1;
};

// The curve among 1..10 whose shape, times the best factor, comes nearest
// the envelope in least squares; the envelope's values lie at the relative
// positions 0 .. 1 of the tone.
CurveFit NearestEnvelopeCurve(std::span<const double> envelope);

}  // namespace klangvirke::analysis
