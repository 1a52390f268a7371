// The tutorial's graph: its frame, the flat centre line it starts with, and
// the glide from the previous curve to the chosen one in ten frames, each
// of which also keeps the formula sequence going.
#include "engine/round_half_even.h"
#include "tutorial/tutorial_panel.h"

namespace klangvirke {
namespace {

constexpr int kFrameMargin = 12;  // the frame stands this far outside the graph
// The glide's frames, one a tick; the last is the chosen curve itself.
constexpr int kLastGlideFrame = 10;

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

void TutorialPanel::PrepareGraph() {
  State.Frame = {50, window_.Width() - 50, 570, 400};
  NyPanelFjern.SetBounds(48, 42, 610, 180);
  NyPanelFjern.SetVisible(false);
  State.PrevCurve = 0;
  State.CurCurve = 0;
  State.Curves = ComputeTutorialCurves(
      {State.Frame.Left, State.Frame.Right, State.Frame.Top, State.Frame.Bottom, window_.Height()});
}

// Runs right after the preparation, so the curve drawn is the centre line.
// The curve's columns follow a grid of 200 steps; its rows are read from the
// first 201 points of the table.
void TutorialPanel::DrawGraphStart() {
  window_.EraseUnder(NyPanelFjern);
  platform::Surface& s = window_.Drawing();
  s.SetPen(platform::kBlack, 1);
  DrawFrame(s, State.Frame, window_.Height());
  const int width = State.Frame.Right - State.Frame.Left;
  s.MoveTo(State.Frame.Left, State.Curves.CurveY[State.PrevCurve][0]);
  for (int j = 1; j <= 200; ++j) {
    s.LineTo(RoundHalfEven(j * width / 200.0) + State.Frame.Left,
             State.Curves.CurveY[State.PrevCurve][j]);
  }
}

TimedSequence TutorialPanel::MakeCurveGlide() {
  return TimedSequence(KurveGlid, State.CurveGlideStep,
                       {.steps = {{kLastGlideFrame,
                                   [this] {
                                     DrawGlideFrame(kLastGlideFrame);
                                     curveGlide_.Stop();
                                   }}},
                        .between = [this](int frame) { DrawGlideFrame(frame); },
                        .afterEveryTick = [this] { formulaSequence_.Resume(); }});
}

// After the tutorial has closed, a pending tick ends the glide without
// drawing over the main screen; it still lets the formula sequence go on to
// its example tone.
void TutorialPanel::CurveGlideTick() {
  if (links_.screen.MainScreenShown()) {
    curveGlide_.Stop();
    formulaSequence_.Resume();
    return;
  }
  curveGlide_.Tick();
}

void TutorialPanel::DrawGlideFrame(int frame) {
  const double t = frame / static_cast<double>(kLastGlideFrame);
  window_.EraseUnder(NyPanelFjern);
  platform::Surface& s = window_.Drawing();
  // Thin and black like the graph's frame, also when a curve plot of the
  // main screen ran since (its red pen stays set after drawing).
  s.SetPen(platform::kBlack, 1);
  const auto [x0, y0] = GlidePoint(State.Curves, State.PrevCurve, State.CurCurve, t, 0);
  s.MoveTo(x0, y0);
  for (int i = 1; i < kTutorialCurvePoints; ++i) {
    const auto [x, y] = GlidePoint(State.Curves, State.PrevCurve, State.CurCurve, t, i);
    s.LineTo(x, y);
  }
}

}  // namespace klangvirke
