// A tally of the transforms run, by kind and size, while one is kept: what
// a benchmark needs to time the bare transforms of some work beside the
// work itself. Off unless started; one tally at a time.
#pragma once

#include <vector>

#include "analysis/fftw_plans.h"

namespace klangvirke::analysis {

struct TransformCount {
  TransformKind kind;
  int size = 0;
  int count = 0;
};

void StartTransformTally();
// The transforms run since the start, in the order their kind and size
// first ran; the tally stops.
std::vector<TransformCount> StopTransformTally();

// Counts one transform, if a tally is kept.
void TallyTransform(TransformKind kind, int size);

}  // namespace klangvirke::analysis
