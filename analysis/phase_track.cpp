#include "analysis/phase_track.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace klangvirke::analysis {
namespace {

using Complex = std::complex<double>;

// A centred moving mean over length samples, the ends over what there is.
void MovingMean(std::vector<Complex>& values, int length, std::vector<Complex>& sums) {
  const int count = static_cast<int>(values.size());
  sums.resize(values.size() + 1);
  for (int i = 0; i < count; ++i) {
    sums[i + 1] = sums[i] + values[i];
  }
  const int before = length / 2;
  for (int i = 0; i < count; ++i) {
    const int begin = std::max(0, i - before);
    const int end = std::min(count, begin + length);
    values[i] = (sums[end] - sums[begin]) / static_cast<double>(end - begin);
  }
}

// A period's moving mean three times over passes the first partial turned
// down to near 0 Hz and stops every other partial, even while a vibrato
// moves them by a fifth of the frequency.
constexpr int kSmoothings = 3;
constexpr int kRounds = 3;

}  // namespace

PhaseTrack TrackFirstPartial(std::span<const double> samples, double sampleRate, double frequency) {
  const int count = static_cast<int>(samples.size());
  const int period = std::max(1, static_cast<int>(std::lround(sampleRate / frequency)));
  const double step = 2 * std::numbers::pi * frequency / sampleRate;
  // e^(-i phase) at every sample: first the steady frequency's, turned on
  // sample by sample and set afresh every 256 samples; then each round
  // turns it by the angle the smoothing leaves, with no angle computed.
  std::vector<Complex> turns(samples.size());
  const Complex stepTurn = std::polar(1.0, -step);
  Complex turn = 1;
  for (int i = 0; i < count; ++i) {
    if (i % 256 == 0) {
      turn = std::polar(1.0, -step * i);
    }
    turns[i] = turn;
    turn *= stepTurn;
  }
  PhaseTrack track;
  track.amplitude.resize(samples.size());
  std::vector<Complex> turned(samples.size());
  std::vector<Complex> sums;
  for (int round = 0; round < kRounds; ++round) {
    for (int i = 0; i < count; ++i) {
      turned[i] = 2 * samples[i] * turns[i];
    }
    for (int s = 0; s < kSmoothings; ++s) {
      MovingMean(turned, period, sums);
    }
    // Where the partial is too weak to have a phase, the last correction
    // found is held.
    double peak = 0;
    for (const Complex& z : turned) {
      peak = std::max(peak, std::norm(z));
    }
    Complex held = 1;
    for (int i = 0; i < count; ++i) {
      const double amplitude = std::sqrt(std::norm(turned[i]));
      track.amplitude[i] = amplitude;
      if (amplitude * amplitude > peak * 1e-6) {
        held = std::conj(turned[i]) / amplitude;
      }
      turns[i] *= held;
    }
  }
  // The phase, unwrapped from sample to sample.
  track.phase.resize(samples.size());
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    phase += i == 0 ? -std::arg(turns[0]) : -std::arg(turns[i] * std::conj(turns[i - 1]));
    track.phase[i] = phase;
  }
  return track;
}

}  // namespace klangvirke::analysis
