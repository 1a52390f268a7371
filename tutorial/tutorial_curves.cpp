#include "tutorial/tutorial_curves.h"

#include <cmath>
#include <numbers>

#include "engine/round_half_even.h"

namespace klangvirke {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kLastPoint = kTutorialCurvePoints - 1;
constexpr int kFirstVibratoCurve = 5;

// Curves 5..12 are placed at the warped time, the others at the plain one.
bool HasVibrato(int n) {
  return n >= kFirstVibratoCurve;
}

int RowOf(double value, const TutorialGraphPlace& p) {
  return p.WindowHeight -
         RoundHalfEven(value * (p.Top - p.Bottom) / 2 + p.Top / 2.0 + p.Bottom / 2.0);
}

}  // namespace

double WaveSin(double f, double u) {
  return std::sin(2 * kPi * u * f);
}

double EnvelopeRamp(double u) {
  if (u < 2) {
    return u / 2;
  }
  if (u < 6) {
    return 1;
  }
  return 4 - u / 2;
}

double DampRamp(double u) {
  return u < 4 ? u / 4 : 2 - u / 4;
}

double VibFactor(double u) {
  return 1 + 0.1 * std::sin(kPi / 2 * u);
}

double DampedVibFactor(double u) {
  return 1 + 0.1 * std::sin(kPi / 2 * u) * DampRamp(u);
}

double TimeWarp(double x) {
  return x * (1 + 0.1 * std::sin(kPi / 2 * x));
}

double TutorialWave(int n, double u) {
  if (n < 1 || n >= kTutorialCurveCount) {
    return 0;
  }
  // Curves 1..4 keep the frequency factor 1, 5..8 add vibrato, 9..12 damp it;
  // within each four, the even ones are composite and the last two have the
  // envelope.
  const double factor = n <= 4 ? 1 : (n <= 8 ? VibFactor(u) : DampedVibFactor(u));
  const bool composite = n % 2 == 0;
  const bool enveloped = (n - 1) % 4 >= 2;
  const double partials =
      composite ? WaveSin(factor, u) + WaveSin(2 * factor, u) : WaveSin(factor, u);
  const double weight = composite ? 0.54 : 1.0;
  // Multiplying by 1.0 is exact, so each curve is formed as written:
  // 0.54 * (...), I(u) * 0.54 * (...), I(u) * sin(...).
  const double scale = enveloped ? EnvelopeRamp(u) * weight : weight;
  return scale * partials;
}

TutorialCurves ComputeTutorialCurves(const TutorialGraphPlace& p) {
  TutorialCurves curves;
  const int width = p.Right - p.Left;
  for (int i = 0; i <= kLastPoint; ++i) {
    const int plainColumn = RoundHalfEven(i * width / 400.0) + p.Left;
    const double x = 8.0 * i / 400;
    const double w = TimeWarp(x);
    const int warpedColumn = RoundHalfEven(w * width / 8) + p.Left;
    curves.CurveX[0][i] = plainColumn;
    curves.CurveY[0][i] = RowOf(0, p);
    for (int n = 1; n < kTutorialCurveCount; ++n) {
      const double u = HasVibrato(n) ? w : x;
      curves.CurveX[n][i] = HasVibrato(n) ? warpedColumn : plainColumn;
      curves.CurveY[n][i] = RowOf(TutorialWave(n, u), p);
    }
  }
  return curves;
}

}  // namespace klangvirke
