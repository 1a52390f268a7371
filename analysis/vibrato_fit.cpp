#include "analysis/vibrato_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "analysis/least_on_interval.h"
#include "analysis/real_fft.h"
#include "engine/curve_formulas.h"
#include "engine/curves.h"
#include "engine/tone_settings.h"

namespace klangvirke::analysis {
namespace {

using Complex = std::complex<double>;

constexpr double kTwoPi = 2 * std::numbers::pi;

// The rates searched, hertz: vibrato proper, not frequency modulation; the
// search's rates lie no further apart than kRateStep, and each curve's rate
// is refined within kRateStep either side of the best of them, to kRateNear.
constexpr double kLowestRate = 1.0;
constexpr double kHighestRate = 20.0;
constexpr double kRateStep = 0.05;
constexpr double kRateNear = 1e-6;
// The grid: a point about every 4 ms (fifty a period of the fastest vibrato
// searched).
constexpr double kGridSeconds = 0.004;
// A vibrato is taken to be there when it explains at least half of what a
// steady frequency leaves of the phase, and swings the phase by at least a
// tenth of a radian somewhere.
constexpr double kExplained = 0.5;
constexpr double kLeastSwing = 0.1;

// The damping curves in double precision: the fit needs their shape, not
// the sound's exact values, and is the faster for it.
double Damping(int curve, double x) {
  return curve_formulas::Curve<double>(curve, x);
}

// The phase at every grid point, with every damping curve's t R(x) there.
struct Grid {
  std::vector<double> t, phase, weight;
  OneBased<std::vector<double>, kLastCurve> swing;  // t R(x) of curve 1..10
  double step = 0;                                  // seconds between points
};

// The weight of a point by its place: nothing at the tone's very ends, all
// from the track's settling on.
double Trust(const PhaseTrack& track, double sample, int length) {
  if (track.settling <= 0) {
    return 1;
  }
  const double nearest = std::min(sample, length - 1 - sample) / track.settling;
  const double r = std::clamp(nearest, 0.0, 1.0);
  return r * r * (3 - 2 * r);
}

Grid GridOf(const PhaseTrack& track, double sampleRate, int length) {
  const int every = std::max(1, static_cast<int>(kGridSeconds * sampleRate / track.step));
  Grid grid;
  grid.step = every * track.step / sampleRate;
  for (std::size_t m = 0; m < track.phase.size(); m += static_cast<std::size_t>(every)) {
    const double sample = static_cast<double>(m) * track.step;
    const double t = sample / sampleRate;
    const double x = length > 1 ? std::min(1.0, sample / (length - 1)) : 0.0;
    grid.t.push_back(t);
    grid.phase.push_back(track.phase[m]);
    grid.weight.push_back(track.amplitude[m] * track.amplitude[m] * Trust(track, sample, length));
    for (int curve = kFirstCurve; curve <= kLastCurve; ++curve) {
      grid.swing[curve].push_back(t * Damping(curve, x));
    }
  }
  return grid;
}

// Normal equations of a weighted least squares fit on up to four terms (the
// terms are few and well apart): the matrix, its right side, and the
// weighted sum of squares of what is fitted.
template <int Terms>
struct Normal {
  std::array<std::array<double, Terms + 1>, Terms> matrix{};  // last column: right side
  double squares = 0;
};

template <int Terms>
struct Solution {
  std::array<double, Terms> c{};
  double residual = 0;  // weighted sum of squares
};

// Gaussian elimination with partial pivoting; the residual from the normal
// equations (what is fitted, squared, less what the fit explains).
template <int Terms>
Solution<Terms> Solved(Normal<Terms> normal) {
  auto& a = normal.matrix;
  const auto rightSide = [&] {
    std::array<double, Terms> b{};
    for (int row = 0; row < Terms; ++row) {
      b[row] = a[row][Terms];
    }
    return b;
  }();
  for (int col = 0; col < Terms; ++col) {
    int pivot = col;
    for (int row = col + 1; row < Terms; ++row) {
      if (std::abs(a[row][col]) > std::abs(a[pivot][col])) {
        pivot = row;
      }
    }
    std::swap(a[col], a[pivot]);
    if (a[col][col] == 0) {
      continue;
    }
    for (int row = col + 1; row < Terms; ++row) {
      const double factor = a[row][col] / a[col][col];
      for (int k = col; k <= Terms; ++k) {
        a[row][k] -= factor * a[col][k];
      }
    }
  }
  Solution<Terms> solution;
  for (int row = Terms - 1; row >= 0; --row) {
    double sum = a[row][Terms];
    for (int k = row + 1; k < Terms; ++k) {
      sum -= a[row][k] * solution.c[k];
    }
    solution.c[row] = a[row][row] != 0 ? sum / a[row][row] : 0.0;
  }
  solution.residual = normal.squares;
  for (int row = 0; row < Terms; ++row) {
    solution.residual -= solution.c[row] * rightSide[row];
  }
  solution.residual = std::max(0.0, solution.residual);
  return solution;
}

// The fit of values (at the grid's points) on the terms termsAt gives, and
// what it leaves summed point by point.
template <int Terms, typename TermsAt>
Solution<Terms> Fitted(const Grid& grid, const std::vector<double>& values, TermsAt termsAt) {
  Normal<Terms> normal;
  for (std::size_t m = 0; m < values.size(); ++m) {
    const std::array<double, Terms> f = termsAt(m);
    const double w = grid.weight[m];
    for (int a = 0; a < Terms; ++a) {
      for (int b = 0; b < Terms; ++b) {
        normal.matrix[a][b] += w * f[a] * f[b];
      }
      normal.matrix[a][Terms] += w * f[a] * values[m];
    }
  }
  Solution<Terms> solution = Solved(normal);
  solution.residual = 0;
  for (std::size_t m = 0; m < values.size(); ++m) {
    const std::array<double, Terms> f = termsAt(m);
    double model = 0;
    for (int a = 0; a < Terms; ++a) {
      model += solution.c[a] * f[a];
    }
    const double d = values[m] - model;
    solution.residual += grid.weight[m] * d * d;
  }
  return solution;
}

// The vibrato fit of rest (what the steady frequency leaves) on the terms
// 1, t, s cos(theta), s sin(theta), s = t R(x), theta = 2 pi rate t, needs
// beside sums that hold for every rate only these, at each rate:
struct RateSums {
  Complex ws;     // sum of w s e^(i theta)
  Complex wts;    // sum of w t s e^(i theta)
  Complex wss2;   // sum of w s^2 e^(2 i theta)
  Complex wrest;  // sum of w rest s e^(i theta)
};

// The sums that hold for every rate, and each point's products for the
// rate's sums, for one curve.
struct CurveTerms {
  std::vector<double> ws, wts, wss, wrest;
  double w = 0, wt = 0, wtt = 0, wr = 0, wtr = 0, wrr = 0, wssTotal = 0;
};

CurveTerms TermsOf(const Grid& grid, const std::vector<double>& rest, int curve) {
  CurveTerms terms;
  const std::vector<double>& s = grid.swing[curve];
  for (std::size_t m = 0; m < rest.size(); ++m) {
    const double w = grid.weight[m];
    const double t = grid.t[m];
    terms.ws.push_back(w * s[m]);
    terms.wts.push_back(w * t * s[m]);
    terms.wss.push_back(w * s[m] * s[m]);
    terms.wrest.push_back(w * rest[m] * s[m]);
    terms.w += w;
    terms.wt += w * t;
    terms.wtt += w * t * t;
    terms.wr += w * rest[m];
    terms.wtr += w * t * rest[m];
    terms.wrr += w * rest[m] * rest[m];
    terms.wssTotal += w * s[m] * s[m];
  }
  return terms;
}

Solution<4> VibratoFit(const CurveTerms& terms, const RateSums& sums) {
  Normal<4> normal;
  auto& a = normal.matrix;
  a[0] = {terms.w, terms.wt, sums.ws.real(), sums.ws.imag(), terms.wr};
  a[1] = {terms.wt, terms.wtt, sums.wts.real(), sums.wts.imag(), terms.wtr};
  // cos^2 = (1 + cos 2 theta) / 2, sin^2 = (1 - cos 2 theta) / 2,
  // cos sin = sin 2 theta / 2.
  a[2] = {sums.ws.real(), sums.wts.real(), (terms.wssTotal + sums.wss2.real()) / 2,
          sums.wss2.imag() / 2, sums.wrest.real()};
  a[3] = {sums.ws.imag(), sums.wts.imag(), sums.wss2.imag() / 2,
          (terms.wssTotal - sums.wss2.real()) / 2, sums.wrest.imag()};
  normal.squares = terms.wrr;
  return Solved(normal);
}

// The rate's sums point by point, e^(i theta) turned on one step at a time
// (the points lie evenly) and set afresh every 256 points.
RateSums SumsAt(const CurveTerms& terms, double rate, double step) {
  // Written out in doubles: std::complex's product checks every result for
  // infinities.
  const double stepRe = std::cos(kTwoPi * rate * step);
  const double stepIm = std::sin(kTwoPi * rate * step);
  double re = 1;
  double im = 0;
  double ws[2] = {}, wts[2] = {}, wss2[2] = {}, wrest[2] = {};
  for (std::size_t m = 0; m < terms.ws.size(); ++m) {
    if (m % 256 == 0) {
      const double angle = kTwoPi * rate * step * static_cast<double>(m);
      re = std::cos(angle);
      im = std::sin(angle);
    }
    ws[0] += terms.ws[m] * re;
    ws[1] += terms.ws[m] * im;
    wts[0] += terms.wts[m] * re;
    wts[1] += terms.wts[m] * im;
    wss2[0] += terms.wss[m] * (re * re - im * im);
    wss2[1] += terms.wss[m] * (2 * re * im);
    wrest[0] += terms.wrest[m] * re;
    wrest[1] += terms.wrest[m] * im;
    const double next = re * stepRe - im * stepIm;
    im = re * stepIm + im * stepRe;
    re = next;
  }
  RateSums sums;
  sums.ws = {ws[0], ws[1]};
  sums.wts = {wts[0], wts[1]};
  sums.wss2 = {wss2[0], wss2[1]};
  sums.wrest = {wrest[0], wrest[1]};
  return sums;
}

// The rate with the least residual for the terms among rates searched no
// further apart than kRateStep: the rate's sums of every such rate at once,
// as the transforms of the points' products (at rate j / (size * step),
// the sum of u e^(i theta) is the conjugate of u's transform's bin j).
double BestSearchedRate(const CurveTerms& terms, double step) {
  const int points = static_cast<int>(terms.ws.size());
  RealFft fft(
      PowerOfTwoAtLeast(std::max(points, static_cast<int>(std::ceil(1 / (kRateStep * step))))));
  const double binRate = 1 / (fft.Size() * step);
  const auto transformed = [&](const std::vector<double>& products) {
    const auto input = fft.Input();
    std::copy(products.begin(), products.end(), input.begin());
    std::fill(input.begin() + points, input.end(), 0.0);
    const auto bins = fft.Forward();
    return std::vector<Complex>(bins.begin(), bins.end());
  };
  const auto ws = transformed(terms.ws);
  const auto wts = transformed(terms.wts);
  const auto wss = transformed(terms.wss);
  const auto wrest = transformed(terms.wrest);
  const int first = static_cast<int>(std::ceil(kLowestRate / binRate));
  const int last = std::min(static_cast<int>(kHighestRate / binRate), fft.Size() / 4);
  double best = kLowestRate;
  double least = terms.wrr;
  for (int j = first; j <= last; ++j) {
    const RateSums sums{std::conj(ws[j]), std::conj(wts[j]), std::conj(wss[2 * j]),
                        std::conj(wrest[j])};
    const double residual = VibratoFit(terms, sums).residual;
    if (residual < least) {
      least = residual;
      best = j * binRate;
    }
  }
  return best;
}

struct CurveChoice {
  int curve = kFirstCurve;
  double rate = 0;
  double residual = 0;
};

// Each curve's rate refined near the searched one; the curve that leaves
// the least.
CurveChoice BestCurve(const Grid& grid, const std::vector<double>& rest, double searched,
                      double steadyResidual) {
  CurveChoice best{kFirstCurve, 0, steadyResidual};
  for (int curve = kFirstCurve; curve <= kLastCurve; ++curve) {
    const CurveTerms terms = TermsOf(grid, rest, curve);
    const auto residualAt = [&](double rate) {
      return VibratoFit(terms, SumsAt(terms, rate, grid.step)).residual;
    };
    const double rate =
        LeastOnInterval(searched - kRateStep, searched + kRateStep, kRateNear, residualAt);
    const double residual = residualAt(rate);
    if (residual < best.residual) {
      best = {curve, rate, residual};
    }
  }
  return best;
}

}  // namespace

double PhaseFit::PhaseAt(int i) const {
  const double t = i / sampleRate;
  double phase = offset + kTwoPi * frequency * t;
  if (vibrato) {
    const double x = length > 1 ? i / static_cast<double>(length - 1) : 0.0;
    const double angle = kTwoPi * rate * t;
    phase += t * Damping(dampingCurve, x) * (cosine * std::cos(angle) + sine * std::sin(angle));
  }
  return phase;
}

PhaseFit FitPhase(const PhaseTrack& track, double sampleRate, int length) {
  const Grid grid = GridOf(track, sampleRate, length);
  double weight = 0;
  for (const double w : grid.weight) {
    weight += w;
  }
  weight = std::max(weight, 1e-300);
  PhaseFit fit;
  fit.sampleRate = sampleRate;
  fit.length = length;
  const auto steady = Fitted<2>(grid, grid.phase, [&](std::size_t m) {
    return std::array{1.0, grid.t[m]};
  });
  fit.offset = steady.c[0];
  fit.frequency = steady.c[1] / kTwoPi;
  fit.misfit = std::sqrt(steady.residual / weight);
  if (steady.residual <= 0) {
    return fit;
  }

  // The vibrato is fitted to what the steady frequency leaves, which is
  // small beside the phase itself: the residuals from the normal equations
  // keep their precision.
  std::vector<double> rest(grid.phase.size());
  for (std::size_t m = 0; m < rest.size(); ++m) {
    rest[m] = grid.phase[m] - (steady.c[0] + steady.c[1] * grid.t[m]);
  }
  const double searched = BestSearchedRate(TermsOf(grid, rest, kFirstCurve), grid.step);
  const CurveChoice choice = BestCurve(grid, rest, searched, steady.residual);
  const std::vector<double>& swing = grid.swing[choice.curve];
  const std::vector<Complex> turns = [&] {
    std::vector<Complex> values;
    for (const double t : grid.t) {
      values.push_back(std::polar(1.0, kTwoPi * choice.rate * t));
    }
    return values;
  }();
  const auto best = Fitted<4>(grid, rest, [&](std::size_t m) {
    return std::array<double, 4>{1.0, grid.t[m], swing[m] * turns[m].real(),
                                 swing[m] * turns[m].imag()};
  });
  double most = 0;
  const double amplitude = std::hypot(best.c[2], best.c[3]);
  for (const double s : swing) {
    most = std::max(most, s * amplitude);
  }
  if (choice.residual >= steady.residual || 1 - best.residual / steady.residual < kExplained ||
      most < kLeastSwing) {
    return fit;
  }
  fit.vibrato = true;
  fit.rate = choice.rate;
  fit.dampingCurve = choice.curve;
  fit.offset = steady.c[0] + best.c[0];
  fit.frequency = (steady.c[1] + best.c[1]) / kTwoPi;
  fit.cosine = best.c[2];
  fit.sine = best.c[3];
  fit.depth = amplitude / kTwoPi;
  fit.misfit = std::sqrt(best.residual / weight);
  return fit;
}

}  // namespace klangvirke::analysis
