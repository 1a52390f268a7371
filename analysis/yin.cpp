#include "analysis/yin.h"

#include <algorithm>
#include <cmath>

namespace klangvirke::analysis {
namespace {

// The threshold of the first dip: the value the method's authors found best.
constexpr double kThreshold = 0.1;

// The place of the vertex of the parabola through (-1, a), (0, b), (1, c).
double VertexOffset(double a, double b, double c) {
  const double bend = a - 2 * b + c;
  return bend > 0 ? std::clamp(0.5 * (a - c) / bend, -0.5, 0.5) : 0.0;
}

}  // namespace

YinDetector::YinDetector(int window, double sampleRate, double lowest, double highest)
    : window_(window),
      minLag_(std::max(2, static_cast<int>(sampleRate / highest))),
      maxLag_(static_cast<int>(std::ceil(sampleRate / lowest)) + 1),
      sampleRate_(sampleRate),
      fft_(PowerOfTwoAtLeast(window + maxLag_ + 1)),
      difference_(static_cast<std::size_t>(maxLag_ + 1)) {}

PitchEstimate YinDetector::Estimate(std::span<const double> frame) {
  // The difference d(tau) = sum over j < window of (x[j] - x[j + tau])^2 is
  // e(0) + e(tau) - 2 r(tau): the energies of the two stretches and their
  // correlation, which one transform of each gives for every tau at once.
  const auto input = fft_.Input();
  std::fill(input.begin(), input.end(), 0.0);
  std::copy_n(frame.begin(), window_, input.begin());
  const auto first = fft_.Forward();
  windowBins_.assign(first.begin(), first.end());
  std::fill(input.begin(), input.end(), 0.0);
  std::copy_n(frame.begin(), FrameLength(), input.begin());
  fft_.Forward();
  const auto bins = fft_.Output();
  for (std::size_t i = 0; i < bins.size(); ++i) {
    bins[i] = std::conj(windowBins_[i]) * bins[i];
  }
  fft_.Backward();
  const double scale = 1.0 / fft_.Size();

  double energy = 0;
  for (int j = 0; j < window_; ++j) {
    energy += frame[j] * frame[j];
  }
  const double first_energy = energy;
  difference_[0] = 0;
  for (int tau = 1; tau <= maxLag_; ++tau) {
    // The stretch tau .. tau + window - 1.
    energy += frame[tau + window_ - 1] * frame[tau + window_ - 1] - frame[tau - 1] * frame[tau - 1];
    difference_[tau] = std::max(0.0, first_energy + energy - 2 * scale * input[tau]);
  }

  // Cumulative mean normalisation: d'(tau) = d(tau) * tau / sum of d(1..tau).
  double running = 0;
  std::vector<double>& normalised = difference_;
  for (int tau = 1; tau <= maxLag_; ++tau) {
    running += difference_[tau];
    normalised[tau] = running > 0 ? difference_[tau] * tau / running : 1.0;
  }
  int best = -1;
  for (int tau = minLag_; tau < maxLag_; ++tau) {
    if (normalised[tau] < kThreshold) {
      while (tau + 1 < maxLag_ && normalised[tau + 1] < normalised[tau]) {
        ++tau;
      }
      best = tau;
      break;
    }
  }
  if (best < 0) {
    best = static_cast<int>(std::min_element(normalised.begin() + minLag_, normalised.end() - 1) -
                            normalised.begin());
  }
  if (best <= minLag_ || best >= maxLag_) {
    return {0, normalised[best]};
  }
  const double offset = VertexOffset(normalised[best - 1], normalised[best], normalised[best + 1]);
  return {sampleRate_ / (best + offset), normalised[best]};
}

}  // namespace klangvirke::analysis
