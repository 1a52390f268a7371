// The waveform graph beside the extended model: a black rectangle in the
// place of the frequency group and two periods of the waveform in it.
#include "engine/tone_settings.h"
#include "partials/waveform_points.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

void DrawFrame(platform::Surface& s, const PlotFrame& f, int height) {
  s.MoveTo(f.Left, height - f.Bottom);
  s.LineTo(f.Left, height - f.Top);
  s.LineTo(f.Right, height - f.Top);
  s.LineTo(f.Right, height - f.Bottom);
  s.LineTo(f.Left, height - f.Bottom);
}

}  // namespace

void TForm1::BtTegnGrafClick() {
  Form1.EraseUnder(PFjernGraf);
  platform::Surface& s = Form1.Drawing();
  s.SetPen(platform::kBlack, 1);
  const int height = Form1.Height();
  DrawFrame(s, Plots.GraphFrame, height);
  BtnJusterParClick();
  const GraphPoints points = WaveformPoints(Settings.PartialCoef, Plots.GraphFrame, height);
  s.MoveTo(points.front().x, points.front().y);
  for (std::size_t i = 1; i < points.size(); ++i) {
    s.LineTo(points[i].x, points[i].y);
  }
}

}  // namespace klangvirke
