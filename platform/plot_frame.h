// Where a drawing stands in the window: Top and Bottom are measured up from
// the window's outer height, so a client y-coordinate is Height() - Top (or
// - Bottom).
#pragma once

namespace klangvirke {

struct PlotFrame {
  int Left = 0;
  int Right = 0;
  int Top = 0;
  int Bottom = 0;
};

}  // namespace klangvirke
