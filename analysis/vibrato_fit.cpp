#include "analysis/vibrato_fit.h"

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/curves.h"
#include "engine/tone_settings.h"

namespace klangvirke::analysis {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The rates searched, hertz: vibrato proper, not frequency modulation.
constexpr double kLowestRate = 1.0;
constexpr double kHighestRate = 20.0;
constexpr double kRateStep = 0.05;
// A vibrato is taken to be there when it explains at least half of what a
// steady frequency leaves of the phase, and swings the phase by at least a
// tenth of a radian somewhere.
constexpr double kExplained = 0.5;
constexpr double kLeastSwing = 0.1;

// The phase on a grid of one point every 4 ms (fifty a period of the
// fastest vibrato searched), with every damping curve's t R(x) at each.
struct Grid {
  std::vector<double> t, phase, weight;
  OneBased<std::vector<double>, kLastCurve> swing;  // t R(x) of curve 1..10
  double step = 0;                                  // seconds between points
};

Grid GridOf(const PhaseTrack& track, double sampleRate) {
  const int length = static_cast<int>(track.phase.size());
  const int step = std::max(1, static_cast<int>(sampleRate / 250));
  Grid grid;
  grid.step = step / sampleRate;
  for (int i = 0; i < length; i += step) {
    const double t = i / sampleRate;
    const double x = length > 1 ? i / static_cast<double>(length - 1) : 0.0;
    grid.t.push_back(t);
    grid.phase.push_back(track.phase[i]);
    grid.weight.push_back(track.amplitude[i] * track.amplitude[i]);
    for (int curve = kFirstCurve; curve <= kLastCurve; ++curve) {
      grid.swing[curve].push_back(t * CurveValue(curve, x));
    }
  }
  return grid;
}

// Weighted least squares of phase on up to four terms, by the normal
// equations (the terms are few and well apart).
template <int Terms>
struct Solution {
  std::array<double, Terms> c{};
  double residual = 0;  // weighted sum of squares
};

template <int Terms, typename TermsAt>
Solution<Terms> Solve(const Grid& grid, TermsAt termsAt) {
  std::array<std::array<double, Terms + 1>, Terms> normal{};
  const std::size_t points = grid.t.size();
  for (std::size_t m = 0; m < points; ++m) {
    const std::array<double, Terms> f = termsAt(m);
    const double w = grid.weight[m];
    for (int a = 0; a < Terms; ++a) {
      for (int b = 0; b < Terms; ++b) {
        normal[a][b] += w * f[a] * f[b];
      }
      normal[a][Terms] += w * f[a] * grid.phase[m];
    }
  }
  // Gaussian elimination with partial pivoting.
  for (int col = 0; col < Terms; ++col) {
    int pivot = col;
    for (int row = col + 1; row < Terms; ++row) {
      if (std::abs(normal[row][col]) > std::abs(normal[pivot][col])) {
        pivot = row;
      }
    }
    std::swap(normal[col], normal[pivot]);
    if (normal[col][col] == 0) {
      continue;
    }
    for (int row = col + 1; row < Terms; ++row) {
      const double factor = normal[row][col] / normal[col][col];
      for (int k = col; k <= Terms; ++k) {
        normal[row][k] -= factor * normal[col][k];
      }
    }
  }
  Solution<Terms> solution;
  for (int row = Terms - 1; row >= 0; --row) {
    double sum = normal[row][Terms];
    for (int k = row + 1; k < Terms; ++k) {
      sum -= normal[row][k] * solution.c[k];
    }
    solution.c[row] = normal[row][row] != 0 ? sum / normal[row][row] : 0.0;
  }
  for (std::size_t m = 0; m < points; ++m) {
    const std::array<double, Terms> f = termsAt(m);
    double model = 0;
    for (int a = 0; a < Terms; ++a) {
      model += solution.c[a] * f[a];
    }
    const double d = grid.phase[m] - model;
    solution.residual += grid.weight[m] * d * d;
  }
  return solution;
}

Solution<4> SolveVibrato(const Grid& grid, double rate, int curve) {
  // cos and sin of 2 pi rate t on the grid, by turning one step at a time
  // (the points lie evenly).
  const std::size_t points = grid.t.size();
  std::vector<std::complex<double>> turns(points);
  const std::complex<double> step = std::polar(1.0, kTwoPi * rate * grid.step);
  std::complex<double> turn = 1;
  for (std::size_t m = 0; m < points; ++m) {
    turns[m] = turn;
    turn *= step;
    if (m % 64 == 63) {
      turn = std::polar(1.0, kTwoPi * rate * grid.step * static_cast<double>(m + 1));
    }
  }
  const std::vector<double>& swing = grid.swing[curve];
  return Solve<4>(grid, [&](std::size_t m) {
    return std::array<double, 4>{1.0, grid.t[m], swing[m] * turns[m].real(),
                                 swing[m] * turns[m].imag()};
  });
}

// The rate near guess with the least residual for the curve, by golden
// section within one search step either side.
double RefinedRate(const Grid& grid, double guess, int curve) {
  const double golden = (std::sqrt(5.0) - 1) / 2;
  double low = guess - kRateStep;
  double high = guess + kRateStep;
  double a = high - golden * (high - low);
  double b = low + golden * (high - low);
  double fa = SolveVibrato(grid, a, curve).residual;
  double fb = SolveVibrato(grid, b, curve).residual;
  for (int i = 0; i < 24; ++i) {
    if (fa < fb) {
      high = b;
      b = a;
      fb = fa;
      a = high - golden * (high - low);
      fa = SolveVibrato(grid, a, curve).residual;
    } else {
      low = a;
      a = b;
      fa = fb;
      b = low + golden * (high - low);
      fb = SolveVibrato(grid, b, curve).residual;
    }
  }
  return (low + high) / 2;
}

double TotalWeight(const Grid& grid) {
  double total = 0;
  for (const double w : grid.weight) {
    total += w;
  }
  return total;
}

}  // namespace

double PhaseFit::PhaseAt(int i) const {
  const double t = i / sampleRate;
  double phase = offset + kTwoPi * frequency * t;
  if (vibrato) {
    const double x = length > 1 ? i / static_cast<double>(length - 1) : 0.0;
    const double angle = kTwoPi * rate * t;
    phase += t * CurveValue(dampingCurve, x) * (cosine * std::cos(angle) + sine * std::sin(angle));
  }
  return phase;
}

std::vector<double> PhaseFit::Phases() const {
  std::vector<double> phases(static_cast<std::size_t>(length));
  if (!vibrato) {
    for (int i = 0; i < length; ++i) {
      phases[i] = offset + kTwoPi * frequency * (i / sampleRate);
    }
    return phases;
  }
  // The vibrato's cosine and sine turned on sample by sample, set afresh
  // every 256 samples so that rounding cannot build up.
  const std::complex<double> step = std::polar(1.0, kTwoPi * rate / sampleRate);
  std::complex<double> turn = 1;
  for (int i = 0; i < length; ++i) {
    if (i % 256 == 0) {
      turn = std::polar(1.0, kTwoPi * rate * (i / sampleRate));
    }
    const double t = i / sampleRate;
    const double x = length > 1 ? i / static_cast<double>(length - 1) : 0.0;
    phases[i] = offset + kTwoPi * frequency * t +
                t * CurveValue(dampingCurve, x) * (cosine * turn.real() + sine * turn.imag());
    turn *= step;
  }
  return phases;
}

PhaseFit FitPhase(const PhaseTrack& track, double sampleRate) {
  const Grid grid = GridOf(track, sampleRate);
  const double weight = std::max(TotalWeight(grid), 1e-300);
  PhaseFit fit;
  fit.sampleRate = sampleRate;
  fit.length = static_cast<int>(track.phase.size());
  const auto steady = Solve<2>(grid, [&](std::size_t m) { return std::array{1.0, grid.t[m]}; });
  fit.offset = steady.c[0];
  fit.frequency = steady.c[1] / kTwoPi;
  fit.misfit = std::sqrt(steady.residual / weight);
  if (steady.residual <= 0) {
    return fit;
  }

  double bestRate = kLowestRate;
  double bestResidual = steady.residual;
  for (double rate = kLowestRate; rate <= kHighestRate; rate += kRateStep) {
    const double residual = SolveVibrato(grid, rate, kFirstCurve).residual;
    if (residual < bestResidual) {
      bestResidual = residual;
      bestRate = rate;
    }
  }
  Solution<4> best;
  best.residual = steady.residual;
  for (int curve = kFirstCurve; curve <= kLastCurve; ++curve) {
    const double rate = RefinedRate(grid, bestRate, curve);
    const Solution<4> solution = SolveVibrato(grid, rate, curve);
    if (solution.residual < best.residual) {
      best = solution;
      fit.rate = rate;
      fit.dampingCurve = curve;
    }
  }
  double swing = 0;
  const double amplitude = std::hypot(best.c[2], best.c[3]);
  for (std::size_t m = 0; m < grid.t.size(); ++m) {
    swing = std::max(swing, grid.swing[fit.dampingCurve][m] * amplitude);
  }
  if (1 - best.residual / steady.residual < kExplained || swing < kLeastSwing) {
    fit.rate = 0;
    fit.dampingCurve = kFirstCurve;
    return fit;
  }
  fit.vibrato = true;
  fit.offset = best.c[0];
  fit.frequency = best.c[1] / kTwoPi;
  fit.cosine = best.c[2];
  fit.sine = best.c[3];
  fit.depth = amplitude / kTwoPi;
  fit.misfit = std::sqrt(best.residual / weight);
  return fit;
}

}  // namespace klangvirke::analysis
