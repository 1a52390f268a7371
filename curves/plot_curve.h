// Draws one curve of positions 0..1 in a frame on the window's surface: the
// eraser's rectangle cleared, two arrowed axes in black, and the curve as a
// red polyline of 101 points.
#pragma once

#include <functional>

#include "platform/controls.h"
#include "platform/plot_frame.h"
#include "platform/window.h"

namespace klangvirke {

void PlotCurve(platform::Window& window, const PlotFrame& frame, platform::Panel& eraser,
               const std::function<double(double)>& curve);

}  // namespace klangvirke
