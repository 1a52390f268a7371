// The strengths of a tone's twelve partials over its steady part, found by
// turning the sound down by k times the first partial's phase for partial
// k and averaging over frames, so that a vibrato moves nothing out of reach.
#pragma once

#include <functional>
#include <span>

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

// The first partial's phase (as cos(phase)) at a sample index of the tone;
// asked every few samples of the frames measured, and in between taken to
// bend no more than a parabola does.
using PhaseOfSample = std::function<double(int)>;

// samples: the tone's stretch; frequency: the tone's, for the frames' size.
PartialMeasure MeasurePartials(std::span<const double> samples, const PhaseOfSample& phase,
                               double sampleRate, double frequency);

}  // namespace klangvirke::analysis
