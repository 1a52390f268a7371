#include "analysis/phase_track.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace klangvirke::analysis {
namespace {

using Complex = std::complex<double>;

// A centred moving mean over length samples, the ends over what there is.
void MovingMean(std::vector<Complex>& values, int length) {
  const int count = static_cast<int>(values.size());
  std::vector<Complex> sums(values.size() + 1);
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
  PhaseTrack track;
  track.phase.resize(samples.size());
  track.amplitude.resize(samples.size());
  const double step = 2 * std::numbers::pi * frequency / sampleRate;
  for (int i = 0; i < count; ++i) {
    track.phase[i] = step * i;
  }
  std::vector<Complex> turned(samples.size());
  for (int round = 0; round < kRounds; ++round) {
    for (int i = 0; i < count; ++i) {
      turned[i] = samples[i] * std::polar(2.0, -track.phase[i]);
    }
    for (int s = 0; s < kSmoothings; ++s) {
      MovingMean(turned, period);
    }
    // The correction is unwrapped from sample to sample; where the partial
    // is too weak to have a phase it is held.
    double peak = 0;
    for (const Complex& z : turned) {
      peak = std::max(peak, std::abs(z));
    }
    double correction = 0;
    double lastAngle = 0;
    for (int i = 0; i < count; ++i) {
      const double amplitude = std::abs(turned[i]);
      track.amplitude[i] = amplitude;
      if (amplitude > peak * 1e-3) {
        const double angle = std::arg(turned[i]);
        double change = angle - lastAngle;
        change -= 2 * std::numbers::pi * std::round(change / (2 * std::numbers::pi));
        correction += change;
        lastAngle = angle;
      }
      track.phase[i] += correction;
    }
  }
  return track;
}

}  // namespace klangvirke::analysis
