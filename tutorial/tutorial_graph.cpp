// The tutorial's graph: its frame and the flat centre line it starts with.
#include "engine/round_half_even.h"
#include "tutorial/tutorial_panel.h"

namespace klangvirke {
namespace {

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

}  // namespace klangvirke
