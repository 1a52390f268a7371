// The strengths of a tone's twelve partials over its steady part, found by
// turning the sound down by k times the first partial's phase for partial
// k and averaging over frames, so that a vibrato moves nothing out of reach.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/tone_settings.h"

namespace klangvirke::analysis {

struct PartialMeasure {
  // Amplitudes (full scale 1) of partials 1..12; element 0 unused.
  OneBased<double, kPartialCount> amplitude{};
  // How much of the steady part's power the twelve partials hold: near 1
  // for a clean tone, lower with noise or another tone beside it.
  double harmonicFraction = 0;
  // The strongest component of what the partials leave, over the strongest
  // partial: near 0 for one tone, high when a second note sounds.
  double strayPeak = 0;
};

// samples: the tone's stretch; phase: the first partial's phase at each of
// its samples (as cos(phase)); frequency: the tone's, for the frames' size.
PartialMeasure MeasurePartials(std::span<const double> samples, std::span<const double> phase,
                               double sampleRate, double frequency);

}  // namespace klangvirke::analysis
