// The phase of a tone's first partial at every sample, followed from a
// rough frequency: the sound is turned down by the phase so far and
// smoothed over periods, which leaves the first partial alone near 0 Hz;
// its angle corrects the phase, three times over.
#pragma once

#include <span>
#include <vector>

namespace klangvirke::analysis {

struct PhaseTrack {
  std::vector<double> phase;      // radians, unwrapped, one per sample
  std::vector<double> amplitude;  // of the first partial, one per sample
};

// samples: the tone's stretch only; frequency within a few per cent.
PhaseTrack TrackFirstPartial(std::span<const double> samples, double sampleRate, double frequency);

}  // namespace klangvirke::analysis
