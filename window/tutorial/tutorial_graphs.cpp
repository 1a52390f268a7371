// The glide of the tutorial's graph from the previous curve to the chosen
// one in ten frames, each of which also keeps the formula sequence going.
#include "engine/round_half_even.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

constexpr int kGlideFrames = 10;
// Point i of the glide at t (0..1) between curves p and q: both the column
// and the row are interpolated.
std::pair<int, int> GlidePoint(const TutorialCurves& c, int p, int q, double t, int i) {
  return {RoundHalfEven((1 - t) * c.CurveX[p][i] + t * c.CurveX[q][i]),
          RoundHalfEven((1 - t) * c.CurveY[p][i] + t * c.CurveY[q][i])};
}

}  // namespace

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
