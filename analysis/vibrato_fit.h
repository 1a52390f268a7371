// The frequency and the vibrato of a tone, from its first partial's phase,
// in the terms of this program's sound: a tone of frequency F with vibrato
// depth d, rate r and damping curve R has the phase
//   2 pi t (F + d R(x) cos(2 pi r t)) + a constant,
// t the time from the tone's start and x its relative position, since the
// sound forms every partial's phase from the momentary frequency times the
// sample index. The fit is by weighted least squares (weights: the partial's
// amplitude squared) on a grid of points about 4 ms apart: the rate searched
// at every rate at once through a transform, then for each curve refined.
#pragma once

#include "analysis/phase_track.h"

namespace klangvirke::analysis {

struct PhaseFit {
  double frequency = 0;  // F, hertz
  bool vibrato = false;
  double depth = 0;      // d: hertz of momentary frequency swing
  double rate = 0;       // r: hertz
  int dampingCurve = 1;  // R
  double cosine = 0;     // the fit's terms of t R(x) cos(2 pi r t) and
  double sine = 0;       //   t R(x) sin(2 pi r t); depth = hypot / (2 pi)
  double offset = 0;     // the constant
  double misfit = 0;     // root mean square of what the fit leaves, radians
  double sampleRate = 0;
  int length = 0;  // samples in the tone

  // The fitted phase at sample index i of the tone.
  double PhaseAt(int i) const;
};

// length: the samples in the tone the track follows.
PhaseFit FitPhase(const PhaseTrack& track, double sampleRate, int length);

}  // namespace klangvirke::analysis
