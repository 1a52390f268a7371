#include "analysis/partial_levels.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "analysis/real_fft.h"

namespace klangvirke::analysis {
namespace {

using Complex = std::complex<double>;

// The frames: 50 ms, or four periods if those are longer, half overlapping;
// the steady part is every frame at least half as loud as the loudest. The
// levels are measured in at most kMostFrames of those, spread evenly over
// the steady part: a tone's levels are its levels all through, and more
// frames would average the same again.
constexpr double kFrameSeconds = 0.05;
constexpr double kSteady = 0.5;
constexpr int kMostFrames = 16;
// The phase is asked every kKnot samples.
constexpr int kKnot = 32;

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

// e^(-i phase) at each sample of the frame. Over each stretch of two knots
// the phase is the parabola through its value at the stretch's start,
// middle and end; the turn steps on by the parabola's step from one sample
// to the next, which itself turns by a constant.
std::vector<Complex> TurnsIn(const PhaseOfSample& phase, Frame frame) {
  std::vector<Complex> turns(static_cast<std::size_t>(frame.length));
  for (int start = 0; start < frame.length; start += 2 * kKnot) {
    const int at = frame.begin + start;
    const double p0 = phase(at);
    const double p1 = phase(at + kKnot);
    const double p2 = phase(at + 2 * kKnot);
    const double bend = (p0 - 2 * p1 + p2) / (2.0 * kKnot * kKnot);
    const double slope = (p1 - p0) / kKnot - bend * kKnot;
    // In doubles: std::complex's product checks every result for infinities.
    double turnRe = std::cos(p0);
    double turnIm = -std::sin(p0);
    double stepRe = std::cos(slope + bend);
    double stepIm = -std::sin(slope + bend);
    const double bendRe = std::cos(2 * bend);
    const double bendIm = -std::sin(2 * bend);
    const int end = std::min(frame.length, start + 2 * kKnot);
    for (int i = start; i < end; ++i) {
      turns[i] = {turnRe, turnIm};
      const double nextTurn = turnRe * stepRe - turnIm * stepIm;
      turnIm = turnRe * stepIm + turnIm * stepRe;
      turnRe = nextTurn;
      const double nextStep = stepRe * bendRe - stepIm * bendIm;
      stepIm = stepRe * bendIm + stepIm * bendRe;
      stepRe = nextStep;
    }
  }
  return turns;
}

// The complex amplitude of each partial in one frame: for a partial a cos(k
// phase + theta) it is a e^(i theta). The powers of the turn go along the
// frame partial by partial, four samples abreast, so that the sums do not
// wait on one another.
OneBased<Complex, kPartialCount> PartialsIn(std::span<const double> samples,
                                            std::span<const Complex> turns, Frame frame,
                                            const std::vector<double>& window) {
  const int n = frame.length;
  std::vector<double> value(n), turnRe(n), turnIm(n), powerRe(n), powerIm(n);
  double weight = 0;
  for (int i = 0; i < n; ++i) {
    value[i] = window[i] * samples[frame.begin + i];
    turnRe[i] = powerRe[i] = turns[i].real();
    turnIm[i] = powerIm[i] = turns[i].imag();
    weight += window[i];
  }
  OneBased<Complex, kPartialCount> sums{};
  constexpr int kAbreast = 4;
  const int whole = n - n % kAbreast;
  for (int k = 1; k <= kPartialCount; ++k) {
    double re[kAbreast] = {};
    double im[kAbreast] = {};
    for (int i = 0; i < whole; i += kAbreast) {
      for (int lane = 0; lane < kAbreast; ++lane) {
        const int j = i + lane;
        const double pr = powerRe[j];
        const double pi = powerIm[j];
        re[lane] += value[j] * pr;
        im[lane] += value[j] * pi;
        powerRe[j] = pr * turnRe[j] - pi * turnIm[j];
        powerIm[j] = pr * turnIm[j] + pi * turnRe[j];
      }
    }
    for (int j = whole; j < n; ++j) {
      const double pr = powerRe[j];
      const double pi = powerIm[j];
      re[0] += value[j] * pr;
      im[0] += value[j] * pi;
      powerRe[j] = pr * turnRe[j] - pi * turnIm[j];
      powerIm[j] = pr * turnIm[j] + pi * turnRe[j];
    }
    sums[k] = Complex((re[0] + re[1]) + (re[2] + re[3]), (im[0] + im[1]) + (im[2] + im[3])) *
              (2 / weight);
  }
  return sums;
}

double WindowedPower(std::span<const double> samples, Frame frame,
                     const std::vector<double>& window) {
  // Four sums abreast, so that no addition waits on the one before it.
  double power[4] = {};
  double weight[4] = {};
  const int whole = frame.length - frame.length % 4;
  for (int i = 0; i < whole; i += 4) {
    for (int lane = 0; lane < 4; ++lane) {
      const double value = samples[frame.begin + i + lane];
      power[lane] += window[i + lane] * value * value;
      weight[lane] += window[i + lane];
    }
  }
  for (int i = whole; i < frame.length; ++i) {
    power[0] += window[i] * samples[frame.begin + i] * samples[frame.begin + i];
    weight[0] += window[i];
  }
  return ((power[0] + power[1]) + (power[2] + power[3])) /
         ((weight[0] + weight[1]) + (weight[2] + weight[3]));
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
      double value = samples[frame.begin + i];
      if (rest) {
        const Complex back = std::conj(turns[i]);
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
      peak = std::max(peak, std::norm(bin));
    }
    return std::sqrt(peak);
  };
  const double whole = largest(false);
  return whole > 0 ? largest(true) / whole : 0.0;
}

// At most kMostFrames of the steady frames, evenly spread.
std::vector<std::size_t> MeasuredFrames(const std::vector<double>& powers) {
  const double loudest = *std::max_element(powers.begin(), powers.end());
  std::vector<std::size_t> steady;
  for (std::size_t f = 0; f < powers.size(); ++f) {
    if (powers[f] >= kSteady * kSteady * loudest) {
      steady.push_back(f);
    }
  }
  if (steady.size() <= kMostFrames) {
    return steady;
  }
  std::vector<std::size_t> measured;
  for (int i = 0; i < kMostFrames; ++i) {
    measured.push_back(steady[(2 * i + 1) * steady.size() / (2 * kMostFrames)]);
  }
  return measured;
}

}  // namespace

PartialMeasure MeasurePartials(std::span<const double> samples, const PhaseOfSample& phase,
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
  double totalPower = 0;
  double partialPower = 0;
  OneBased<double, kPartialCount> squares{};
  const std::vector<std::size_t> measured = MeasuredFrames(powers);
  for (const std::size_t f : measured) {
    const auto partials = PartialsIn(samples, TurnsIn(phase, frames[f]), frames[f], window);
    for (int k = 1; k <= kPartialCount; ++k) {
      const double square = std::norm(partials[k]);
      squares[k] += square;
      partialPower += square / 2;
    }
    totalPower += powers[f];
  }
  for (int k = 1; k <= kPartialCount; ++k) {
    measure.amplitude[k] = std::sqrt(squares[k] / static_cast<double>(measured.size()));
  }
  measure.harmonicFraction = totalPower > 0 ? partialPower / totalPower : 0.0;
  const Frame strongest = frames[static_cast<std::size_t>(
      std::max_element(powers.begin(), powers.end()) - powers.begin())];
  const std::vector<Complex> turns = TurnsIn(phase, strongest);
  measure.strayPeak =
      StrayPeak(samples, turns, strongest, window, PartialsIn(samples, turns, strongest, window));
  return measure;
}

}  // namespace klangvirke::analysis
