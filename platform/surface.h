// The window's own drawing surface: a pen, move-to and line-to in client
// coordinates, and clearing a rectangle to the window's background. What is
// drawn stays until it is cleared, under the window's child controls.
#pragma once

#include <span>

#include "platform/colors.h"

namespace klangvirke::platform {

struct SurfacePoint {
  int x = 0;
  int y = 0;
  bool operator==(const SurfacePoint&) const = default;
};

class Surface {
 public:
  virtual ~Surface() = default;
  virtual void SetPen(Color color, int width) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // A line from the pen's place to (x, y), without the end point itself;
  // the pen then stands at (x, y).
  virtual void LineTo(int x, int y) = 0;
  virtual void Clear(int left, int top, int width, int height) = 0;
  // MoveTo the first point, then LineTo each of the others in turn; a
  // surface may draw the lines of a long curve at once.
  virtual void Polyline(std::span<const SurfacePoint> points) {
    if (points.empty()) {
      return;
    }
    MoveTo(points.front().x, points.front().y);
    for (const SurfacePoint& p : points.subspan(1)) {
      LineTo(p.x, p.y);
    }
  }
};

}  // namespace klangvirke::platform
