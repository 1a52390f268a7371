// The waveform graph beside the extended model: a black rectangle in the
// place of the frequency group and two periods of the waveform in it.
#include "partials/waveform_graph.h"

#include <cmath>
#include <numbers>

#include "engine/overlap.h"

namespace klangvirke {
namespace {

using Coefficients = OneBased<OneBased<double, kPartialCount>, 2>;

// 1 + the 24 partial terms at position i, added in a fixed order (the sine
// parts of partials 1..12, then the cosine parts) in the widest real type.
long double WaveSum(const Coefficients& coef, int i) {
  constexpr long double kPi = std::numbers::pi_v<long double>;
  long double sum = 1.0L;
  for (int k = 1; k <= kPartialCount; ++k) {
    const long double angle = static_cast<long double>(2 * k * i) * kPi / 100.0L;
    sum += static_cast<long double>(coef[kSineRow][k]) * std::sin(angle);
  }
  for (int k = 1; k <= kPartialCount; ++k) {
    const long double angle = static_cast<long double>(2 * k * i) * kPi / 100.0L;
    sum += static_cast<long double>(coef[kCosineRow][k]) * std::cos(angle);
  }
  return sum;
}

void DrawFrame(platform::Surface& s, const PlotFrame& f, int height) {
  s.MoveTo(f.Left, height - f.Bottom);
  s.LineTo(f.Left, height - f.Top);
  s.LineTo(f.Right, height - f.Top);
  s.LineTo(f.Right, height - f.Bottom);
  s.LineTo(f.Left, height - f.Bottom);
}

}  // namespace

GraphPoints WaveformPoints(const Coefficients& coef, const PlotFrame& frame, int windowHeight) {
  const long double halfSpan = static_cast<long double>(frame.Top - frame.Bottom) / 2.0L;
  GraphPoints points;
  for (int i = 0; i < kGraphPointCount; ++i) {
    const long double y = WaveSum(coef, i) * halfSpan + frame.Bottom;
    const double x = (i * (frame.Right - frame.Left)) / 200.0 + frame.Left;
    points[static_cast<std::size_t>(i)] = {RoundHalfEven(x),
                                           windowHeight - RoundHalfEven(static_cast<double>(y))};
  }
  return points;
}

void TForm1::BtTegnGrafClick() {
  Form1.EraseUnder(PFjernGraf);
  platform::Surface& s = Form1.Drawing();
  s.SetPen(platform::kBlack, 1);
  const int height = Form1.Height();
  DrawFrame(s, GraphFrame, height);
  BtnJusterParClick(Settings);
  const GraphPoints points = WaveformPoints(Settings.PartialCoef, GraphFrame, height);
  s.MoveTo(points.front().x, points.front().y);
  for (std::size_t i = 1; i < points.size(); ++i) {
    s.LineTo(points[i].x, points[i].y);
  }
}

}  // namespace klangvirke
