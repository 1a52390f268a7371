// The tutorial's graph: its frame, the flat centre line it starts with, and
// the glide from the previous curve to the chosen one in ten frames, each
// of which also keeps the formula sequence going.
#include "engine/round_half_even.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

constexpr int kGlideFrames = 10;
constexpr int kFrameMargin = 12;  // the frame stands this far outside the graph

void DrawFrame(platform::Surface& s, const PlotFrame& frame, int height) {
  const int left = frame.Left - kFrameMargin;
  const int right = frame.Right + kFrameMargin;
  const int top = height - frame.Top - kFrameMargin;
  const int bottom = height - frame.Bottom + kFrameMargin;
  s.MoveTo(left, bottom);
  s.LineTo(left, top);
  s.LineTo(right, top);
  s.LineTo(right, bottom);
  s.LineTo(left, bottom);
}

// Point i of the glide at t (0..1) between curves p and q: both the column
// and the row are interpolated.
std::pair<int, int> GlidePoint(const TutorialCurves& c, int p, int q, double t, int i) {
  return {RoundHalfEven((1 - t) * c.CurveX[p][i] + t * c.CurveX[q][i]),
          RoundHalfEven((1 - t) * c.CurveY[p][i] + t * c.CurveY[q][i])};
}

}  // namespace

void TForm1::NyBtGivPladsClick() {
  Tutorial.Frame = {50, Form1.Width() - 50, 570, 400};
  NyPanelFjern.SetBounds(48, 42, 610, 180);
  NyPanelFjern.SetVisible(false);
  Tutorial.PrevCurve = 0;
  Tutorial.CurCurve = 0;
  Tutorial.Curves =
      ComputeTutorialCurves({Tutorial.Frame.Left, Tutorial.Frame.Right, Tutorial.Frame.Top,
                             Tutorial.Frame.Bottom, Form1.Height()});
}

// Runs right after the preparation, so the curve drawn is the centre line.
// The curve's columns follow a grid of 200 steps; its rows are read from the
// first 201 points of the table.
void TForm1::NyBtTegnGrafClick() {
  Form1.EraseUnder(NyPanelFjern);
  platform::Surface& s = Form1.Drawing();
  s.SetPen(platform::kBlack, 1);
  DrawFrame(s, Tutorial.Frame, Form1.Height());
  const int width = Tutorial.Frame.Right - Tutorial.Frame.Left;
  s.MoveTo(Tutorial.Frame.Left, Tutorial.Curves.CurveY[Tutorial.PrevCurve][0]);
  for (int j = 1; j <= 200; ++j) {
    s.LineTo(RoundHalfEven(j * width / 200.0) + Tutorial.Frame.Left,
             Tutorial.Curves.CurveY[Tutorial.PrevCurve][j]);
  }
}

// After the tutorial has closed, a pending tick ends the glide without
// drawing over the main screen; it still lets the formula sequence go on to
// its example tone.
void TForm1::KurveGlidTimer() {
  if (GbLyd.Visible()) {
    KurveGlid.SetEnabled(false);
    FormulaSequence.Resume();
    return;
  }
  ++Tutorial.CurveGlideStep;
  const double t = Tutorial.CurveGlideStep / static_cast<double>(kGlideFrames);
  Form1.EraseUnder(NyPanelFjern);
  platform::Surface& s = Form1.Drawing();
  // Thin and black like the graph's frame, also when a curve plot of the
  // main screen ran since (its red pen stays set after drawing).
  s.SetPen(platform::kBlack, 1);
  const auto [x0, y0] = GlidePoint(Tutorial.Curves, Tutorial.PrevCurve, Tutorial.CurCurve, t, 0);
  s.MoveTo(x0, y0);
  for (int i = 1; i < kTutorialCurvePoints; ++i) {
    const auto [x, y] = GlidePoint(Tutorial.Curves, Tutorial.PrevCurve, Tutorial.CurCurve, t, i);
    s.LineTo(x, y);
  }
  if (Tutorial.CurveGlideStep == kGlideFrames) {
    KurveGlid.SetEnabled(false);
  }
  FormulaSequence.Resume();
}

}  // namespace klangvirke
