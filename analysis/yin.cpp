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
      windowFft_(PowerOfTwoAtLeast(window + maxLag_ + 1)),
      frameFft_(windowFft_.Size()),
      difference_(static_cast<std::size_t>(maxLag_ + 1)),
      running_(static_cast<std::size_t>(maxLag_ + 1)) {
  // The window's transform reads its zeros after the window samples again
  // every frame: a forward transform leaves its input as it was.
  std::fill(windowFft_.Input().begin(), windowFft_.Input().end(), 0.0);
}

void YinDetector::WorkOutTo(int tau) {
  // d(tau) = sum over j < window of (x[j] - x[j + tau])^2 = e(0) + e(tau)
  // - 2 r(tau): the energies of the two stretches and their correlation.
  const auto correlation = frameFft_.Input();
  const double scale = 1.0 / frameFft_.Size();
  for (int t = workedOut_ + 1; t <= tau; ++t) {
    const double energy = squareSums_[t + window_] - squareSums_[t];
    difference_[t] = std::max(0.0, firstEnergy_ + energy - 2 * scale * correlation[t]);
    running_[t] = running_[t - 1] + difference_[t];
  }
  workedOut_ = std::max(workedOut_, tau);
}

// Cumulative mean normalisation: d'(tau) = d(tau) * tau / sum of d(1..tau).
double YinDetector::Normalised(int tau) const {
  return running_[tau] > 0 ? difference_[tau] * tau / running_[tau] : 1.0;
}

PitchEstimate YinDetector::Estimate(std::span<const double> frame,
                                    std::span<const double> squareSums) {
  // The correlation r(tau) for every tau at once: one transform of the
  // window, one of the frame, and back.
  std::copy_n(frame.begin(), window_, windowFft_.Input().begin());
  const auto windowBins = windowFft_.Forward();
  const auto input = frameFft_.Input();
  std::copy_n(frame.begin(), FrameLength(), input.begin());
  std::fill(input.begin() + FrameLength(), input.end(), 0.0);
  frameFft_.Forward();
  const auto bins = frameFft_.Output();
  // conj(window bin) times frame bin, written out: std::complex's product
  // checks every result for infinities, four times the work.
  for (std::size_t i = 0; i < bins.size(); ++i) {
    const double a = windowBins[i].real();
    const double b = windowBins[i].imag();
    const double c = bins[i].real();
    const double d = bins[i].imag();
    bins[i] = {a * c + b * d, a * d - b * c};
  }
  frameFft_.Backward();

  squareSums_ = squareSums;
  firstEnergy_ = squareSums[window_] - squareSums[0];
  difference_[0] = 0;
  running_[0] = 0;
  workedOut_ = 0;
  // The first dip under the threshold, followed down to its bottom: no
  // further tau is worked out (d' < threshold without a division).
  int best = -1;
  for (int tau = 1; tau < maxLag_; ++tau) {
    WorkOutTo(tau);
    if (tau >= minLag_ && difference_[tau] * tau < kThreshold * running_[tau]) {
      WorkOutTo(tau + 1);
      while (tau + 1 < maxLag_ && Normalised(tau + 1) < Normalised(tau)) {
        ++tau;
        WorkOutTo(tau + 1);
      }
      best = tau;
      break;
    }
  }
  if (best < 0) {
    // No dip: the least of all.
    WorkOutTo(maxLag_);
    best = minLag_;
    for (int tau = minLag_ + 1; tau < maxLag_; ++tau) {
      if (Normalised(tau) < Normalised(best)) {
        best = tau;
      }
    }
  }
  if (best <= minLag_ || best >= maxLag_) {
    return {0, Normalised(best)};
  }
  WorkOutTo(best + 1);
  const double offset = VertexOffset(Normalised(best - 1), Normalised(best), Normalised(best + 1));
  return {sampleRate_ / (best + offset), Normalised(best)};
}

}  // namespace klangvirke::analysis
