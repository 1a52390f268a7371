// The phase of a tone's first partial, followed from a rough frequency: the
// band around that frequency is cut out of the tone's spectrum (one forward
// transform of the whole tone), turned down to near 0 Hz and brought back
// at a few points a period (one small inverse transform). What comes back
// is the first partial alone as a complex signal: its angle is the phase,
// its size the amplitude, even while a vibrato moves it by a fifth of its
// frequency.
#pragma once

#include <span>
#include <vector>

namespace klangvirke::analysis {

struct PhaseTrack {
  // Point m lies at sample m * step of the tone (step need not be whole).
  double step = 1;
  std::vector<double> phase;      // radians, unwrapped, as cos(phase)
  std::vector<double> amplitude;  // of the first partial, full scale 1
  // Within this many samples of the tone's start and end the band's edge
  // still rings (where the tone starts or stops at once), and the phase is
  // the less to be trusted the nearer the end.
  double settling = 0;

  // The phase at a sample of the tone, between the points by a cubic
  // through the four nearest.
  double PhaseAt(double sample) const;
};

// samples: the tone's stretch only; frequency within a few per cent.
PhaseTrack TrackFirstPartial(std::span<const double> samples, double sampleRate, double frequency);

}  // namespace klangvirke::analysis
