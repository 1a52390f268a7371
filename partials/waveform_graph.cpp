/*
 * Draws the rectangle and the partials' waveform straight onto the window's surface. Start has to
 * set Frame before Draw, which places both by it.
 */
#include "partials/waveform_graph.h"

#include "partials/waveform_points.h"

namespace klangvirke {
namespace {

constexpr PlotFrame kGraphFrame = {238, 586, 604, 488};

void DrawFrame(platform::Surface& s, const PlotFrame& f, int height) {
  // Frame heights count upwards from the window's bottom, so each is subtracted from the window
  // height.
  s.MoveTo(f.Left, height - f.Bottom);
  s.LineTo(f.Left, height - f.Top);
  s.LineTo(f.Right, height - f.Top);
  s.LineTo(f.Right, height - f.Bottom);
  s.LineTo(f.Left, height - f.Bottom);
}

}  // namespace

WaveformGraph::WaveformGraph(platform::Window& window, ToneSettings& settings)
    : PFjernGraf{"PFjernGraf", &window}, window_(window), settings_(settings) {}

void WaveformGraph::Start() {
  Frame = kGraphFrame;
}

void WaveformGraph::Erase() {
  window_.EraseUnder(PFjernGraf);
}

void WaveformGraph::Draw() {
  Erase();
  platform::Surface& s = window_.Drawing();
  s.SetPen(platform::kBlack, 1);
  const int height = window_.Height();
  DrawFrame(s, Frame, height);
  // Has to come before the points, which are computed from the coefficients it changes in the
  // shared settings.
  NormalisePartials(settings_);
  const GraphPoints points = WaveformPoints(settings_.PartialCoef, Frame, height);
  s.Polyline(points);
}

}  // namespace klangvirke
