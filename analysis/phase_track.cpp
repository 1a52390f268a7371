#include "analysis/phase_track.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "analysis/complex_fft.h"
#include "analysis/real_fft.h"

namespace klangvirke::analysis {
namespace {

using Complex = std::complex<double>;

// The band kept, as a share of the rough frequency either side of it: all
// within kPassed (a vibrato's swing and the rough frequency's error), a
// raised cosine down to nothing at kStopped (the second partial, however
// its vibrato swings, lies beyond).
constexpr double kPassed = 0.3;
constexpr double kStopped = 0.55;
// The points: at least two a period, which holds the band without folding
// and keeps the phase's step from one point to the next under pi, and at
// least this many a second for the vibrato's fit.
constexpr double kPointsPerPeriod = 2;
constexpr double kLeastPointRate = 250;
// Zeros after the tone, so that the band's ringing at its end does not
// come round to its start: the band's edge spreads over about four periods.
constexpr double kPaddingPeriods = 8;
// A tone that starts at once rings in the band for about four periods
// (its phase is 0.1 rad off in the first, 0.001 in the fourth).
constexpr double kSettlingPeriods = 4;
// Where the partial is this much under its peak (in power) it has no phase
// to speak of; the phase is held at the rough frequency's there.
constexpr double kWeakest = 1e-6;

double BandWeight(double share) {
  const double off = std::abs(share - 1);
  if (off <= kPassed) {
    return 1;
  }
  if (off >= kStopped) {
    return 0;
  }
  return 0.5 + 0.5 * std::cos(std::numbers::pi * (off - kPassed) / (kStopped - kPassed));
}

// The first partial's band of the tone's transform, turned down by centre
// bins, into the bins of the inverse transform.
void FillBand(std::span<const Complex> spectrum, double binsPerFrequency, int centre,
              std::span<Complex> band) {
  const int points = static_cast<int>(band.size());
  const int last = static_cast<int>(spectrum.size()) - 1;
  const int low = std::max(1, static_cast<int>(std::ceil((1 - kStopped) * binsPerFrequency)));
  const int high = std::min(last, static_cast<int>((1 + kStopped) * binsPerFrequency));
  std::fill(band.begin(), band.end(), Complex{});
  for (int j = low; j <= high; ++j) {
    const int at = ((j - centre) % points + points) % points;
    band[at] += BandWeight(j / binsPerFrequency) * spectrum[j];
  }
}

}  // namespace

double PhaseTrack::PhaseAt(double sample) const {
  const int last = static_cast<int>(phase.size()) - 1;
  if (last < 1) {
    return last == 0 ? phase[0] : 0.0;
  }
  // Past either end the line through the last two points goes on.
  const double at = sample / step;
  if (at <= 0) {
    return phase[0] + at * (phase[1] - phase[0]);
  }
  if (at >= last) {
    return phase[last] + (at - last) * (phase[last] - phase[last - 1]);
  }
  const int m = static_cast<int>(at);
  const double u = at - m;
  const double p1 = phase[m];
  const double p2 = phase[m + 1];
  const double p0 = m > 0 ? phase[m - 1] : 2 * p1 - p2;
  const double p3 = m + 2 <= last ? phase[m + 2] : 2 * p2 - p1;
  // The cubic through the four, at -1, 0, 1 and 2 (Lagrange's form).
  const double before = u + 1;
  const double after = u - 1;
  const double later = u - 2;
  return (-u * after * later * p0 + 3 * before * after * later * p1 - 3 * before * u * later * p2 +
          before * u * after * p3) /
         6;
}

PhaseTrack TrackFirstPartial(std::span<const double> samples, double sampleRate, double frequency) {
  const int count = static_cast<int>(samples.size());
  const int padded =
      SmoothSizeAtLeast(count + static_cast<int>(kPaddingPeriods * sampleRate / frequency));
  RealFft forward(padded);
  const auto input = forward.Input();
  std::copy(samples.begin(), samples.end(), input.begin());
  std::fill(input.begin() + count, input.end(), 0.0);
  const auto spectrum = forward.Forward();

  const double binsPerFrequency = frequency * padded / sampleRate;
  const int centre = static_cast<int>(std::lround(binsPerFrequency));
  const double pointRate = std::max(kPointsPerPeriod * frequency, kLeastPointRate);
  ComplexFft backward(
      PowerOfTwoAtLeast(static_cast<int>(std::ceil(pointRate * padded / sampleRate))));
  const int points = backward.Size();
  FillBand(spectrum, binsPerFrequency, centre, backward.Bins());
  const auto band = backward.Backward();

  PhaseTrack track;
  track.step = static_cast<double>(padded) / points;
  track.settling = std::min(kSettlingPeriods * sampleRate / frequency, count / 4.0);
  const int used = std::min(points, static_cast<int>((count - 1) / track.step) + 1);
  double peak = 0;
  for (int m = 0; m < used; ++m) {
    peak = std::max(peak, std::norm(band[m]));
  }
  // The phase is the band's angle plus the turn taken out, centre bins.
  track.phase.resize(static_cast<std::size_t>(used));
  track.amplitude.resize(static_cast<std::size_t>(used));
  const double scale = 2.0 / padded;
  const double turn = 2 * std::numbers::pi * centre / points;
  double angle = 0;
  Complex last = 1;
  for (int m = 0; m < used; ++m) {
    const Complex z = band[m];
    if (std::norm(z) > kWeakest * peak) {
      angle += std::arg(z * std::conj(last));
      last = z;
    }
    track.phase[m] = angle + turn * m;
    track.amplitude[m] = scale * std::sqrt(std::norm(z));
  }
  return track;
}

}  // namespace klangvirke::analysis
