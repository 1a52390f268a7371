// The waveform graph beside the extended model: a black rectangle in the
// place of the frequency group and in it two periods of the waveform that
// the partials' levels make (waveform_points.h).
#pragma once

#include "engine/tone_settings.h"
#include "platform/controls.h"
#include "platform/plot_frame.h"
#include "platform/window.h"

namespace klangvirke {

class WaveformGraph {
 public:
  WaveformGraph(platform::Window& window, ToneSettings& settings);
  WaveformGraph(const WaveformGraph&) = delete;
  WaveformGraph& operator=(const WaveformGraph&) = delete;

  // The eraser over the whole rectangle, hidden but for the instant of
  // erasing.
  platform::Panel PFjernGraf;
  // Where the rectangle stands; set at start and never changed.
  PlotFrame Frame;

  void Start();
  void Erase();
  // Erases the graph, draws the rectangle, normalises the partials'
  // coefficients and draws the waveform of them.
  void Draw();

 private:
  platform::Window& window_;
  ToneSettings& settings_;
};

}  // namespace klangvirke
