#include "analysis/partial_levels.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "analysis/real_fft.h"

namespace klangvirke::analysis {
namespace {

using Complex = std::complex<double>;

// The frames: 50 ms, or four periods if those are longer, half overlapping;
// the steady part is every frame at least half as loud as the loudest.
constexpr double kFrameSeconds = 0.05;
constexpr double kSteady = 0.5;

struct Frame {
  int begin = 0;
  int length = 0;
};

std::vector<double> HannWindow(int length) {
  std::vector<double> window(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i) {
    window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (i + 0.5) / length);
  }
  return window;
}

// The complex amplitude of each partial in one frame: for a partial a cos(k
// phase + theta) it is a e^(i theta).
OneBased<Complex, kPartialCount> PartialsIn(std::span<const double> samples,
                                            std::span<const Complex> turns, Frame frame,
                                            const std::vector<double>& window) {
  OneBased<Complex, kPartialCount> sums{};
  double weight = 0;
  for (int i = 0; i < frame.length; ++i) {
    const int at = frame.begin + i;
    const Complex turn = turns[at];
    Complex power = turn;
    const double value = window[i] * samples[at];
    for (int k = 1; k <= kPartialCount; ++k) {
      sums[k] += value * power;
      power *= turn;
    }
    weight += window[i];
  }
  for (int k = 1; k <= kPartialCount; ++k) {
    sums[k] *= 2 / weight;
  }
  return sums;
}

double WindowedPower(std::span<const double> samples, Frame frame,
                     const std::vector<double>& window) {
  double power = 0;
  double weight = 0;
  for (int i = 0; i < frame.length; ++i) {
    power += window[i] * samples[frame.begin + i] * samples[frame.begin + i];
    weight += window[i];
  }
  return power / weight;
}

// The largest spectral peak of what the partials leave in the frame, over
// the largest of the frame itself.
double StrayPeak(std::span<const double> samples, std::span<const Complex> turns, Frame frame,
                 const std::vector<double>& window,
                 const OneBased<Complex, kPartialCount>& partials) {
  RealFft fft(PowerOfTwoAtLeast(frame.length));
  const auto largest = [&](bool rest) {
    const auto input = fft.Input();
    std::fill(input.begin(), input.end(), 0.0);
    for (int i = 0; i < frame.length; ++i) {
      const int at = frame.begin + i;
      double value = samples[at];
      if (rest) {
        const Complex back = std::conj(turns[at]);
        Complex power = back;
        for (int k = 1; k <= kPartialCount; ++k) {
          value -= std::real(partials[k] * power);
          power *= back;
        }
      }
      input[i] = window[i] * value;
    }
    double peak = 0;
    for (const Complex& bin : fft.Forward()) {
      peak = std::max(peak, std::abs(bin));
    }
    return peak;
  };
  const double whole = largest(false);
  return whole > 0 ? largest(true) / whole : 0.0;
}

}  // namespace

PartialMeasure MeasurePartials(std::span<const double> samples, std::span<const double> phase,
                               double sampleRate, double frequency) {
  const int count = static_cast<int>(samples.size());
  const int length = std::min(
      count, static_cast<int>(std::max(kFrameSeconds * sampleRate, 4 * sampleRate / frequency)));
  const std::vector<double> window = HannWindow(length);
  std::vector<Frame> frames;
  std::vector<double> powers;
  for (int begin = 0; begin + length <= count; begin += std::max(1, length / 2)) {
    frames.push_back({begin, length});
    powers.push_back(WindowedPower(samples, frames.back(), window));
  }
  PartialMeasure measure;
  if (frames.empty()) {
    return measure;
  }
  // e^(-i phase) at every sample, once.
  std::vector<Complex> turns(samples.size());
  for (int i = 0; i < count; ++i) {
    turns[i] = std::polar(1.0, -phase[i]);
  }
  const auto loudest = std::max_element(powers.begin(), powers.end());
  double totalPower = 0;
  double partialPower = 0;
  OneBased<double, kPartialCount> squares{};
  int steadyFrames = 0;
  for (std::size_t f = 0; f < frames.size(); ++f) {
    if (powers[f] < kSteady * kSteady * *loudest) {
      continue;
    }
    const auto partials = PartialsIn(samples, turns, frames[f], window);
    for (int k = 1; k <= kPartialCount; ++k) {
      const double square = std::norm(partials[k]);
      squares[k] += square;
      partialPower += square / 2;
    }
    totalPower += powers[f];
    ++steadyFrames;
  }
  for (int k = 1; k <= kPartialCount; ++k) {
    measure.amplitude[k] = std::sqrt(squares[k] / steadyFrames);
  }
  measure.harmonicFraction = totalPower > 0 ? partialPower / totalPower : 0.0;
  const Frame strongest = frames[static_cast<std::size_t>(loudest - powers.begin())];
  measure.strayPeak =
      StrayPeak(samples, turns, strongest, window, PartialsIn(samples, turns, strongest, window));
  return measure;
}

}  // namespace klangvirke::analysis
