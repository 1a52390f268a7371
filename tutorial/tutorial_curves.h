// The schematic signals of the formula tutorial's graph and their pixel
// tables: the flat centre line (curve 0) and the twelve curves that the four
// choices select, each as 401 points over eight model time units. Pure
// computation, no window involved.
#pragma once

#include <array>

namespace klangvirke {

constexpr int kTutorialCurveCount = 13;    // curves 0..12
constexpr int kTutorialCurvePoints = 401;  // points 0..400

// The model functions, u being the model time 0..8.
double WaveSin(double f, double u);
double EnvelopeRamp(double u);     // trapezoid: fade in, hold, fade out
double DampRamp(double u);         // triangle peaking at u = 4
double VibFactor(double u);        // frequency factor with vibrato
double DampedVibFactor(double u);  // the same, its depth damped by DampRamp
double TimeWarp(double x);         // the model time a vibrato curve's point stands at
// The value of curve n (0..12) at model time u; curve 0 is constant 0.
double TutorialWave(int n, double u);

using CurveTable = std::array<std::array<int, kTutorialCurvePoints>, kTutorialCurveCount>;

struct TutorialCurves {
  CurveTable CurveX{};  // pixel columns
  CurveTable CurveY{};  // pixel rows
};

// Where the graph stands: Left and Right are columns; Top and Bottom are
// measured up from the window's outer bottom edge, WindowHeight being its
// outer height.
struct TutorialGraphPlace {
  int Left = 0;
  int Right = 0;
  int Top = 0;
  int Bottom = 0;
  int WindowHeight = 0;
};

TutorialCurves ComputeTutorialCurves(const TutorialGraphPlace& place);

}  // namespace klangvirke
