/*
 * Samples the curve at 101 evenly spaced positions and joins the points, over axes drawn first on
 * the cleared area. Frame heights count up from the window's lower edge, so they are subtracted
 * from its height to get a surface y.
 */
#include "curves/plot_curve.h"

#include "engine/round_half_even.h"

namespace klangvirke {
namespace {

void DrawAxes(platform::Surface& s, int left, int right, int top, int bottom) {
  s.SetPen(platform::kBlack, 1);
  s.MoveTo(left, bottom);
  s.LineTo(left, top - 20);
  s.LineTo(left - 5, top - 10);
  s.LineTo(left, top - 20);
  s.LineTo(left + 5, top - 10);
  s.MoveTo(left, bottom);
  s.LineTo(right + 20, bottom);
  s.LineTo(right + 10, bottom + 5);
  s.LineTo(right + 20, bottom);
  s.LineTo(right + 10, bottom - 5);
}

}  // namespace

void PlotCurve(platform::Window& window, const PlotFrame& frame, platform::Panel& eraser,
               const std::function<double(double)>& curve) {
  window.EraseUnder(eraser);
  platform::Surface& s = window.Drawing();
  const int height = window.Height();
  const int base = height - frame.Bottom;  // the time axis
  const int span = frame.Top - frame.Bottom;
  DrawAxes(s, frame.Left, frame.Right, height - frame.Top, base);
  s.SetPen(platform::kRed, 3);
  s.MoveTo(frame.Left, base - RoundHalfEven(curve(0) * span));
  // The pen already stands at position 0. Dividing by 100.0 keeps the fraction for rounding, and i
  // = 100 lands exactly on frame.Right.
  for (int i = 1; i <= 100; ++i) {
    const int x = RoundHalfEven(frame.Left + (i * (frame.Right - frame.Left)) / 100.0);
    s.LineTo(x, base - RoundHalfEven(curve(i / 100.0) * span));
  }
}

}  // namespace klangvirke
