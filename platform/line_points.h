// The points of a line as the window's surface draws it: Bresenham's from
// the first point to the second, leaving out the end point itself. Both back
// ends draw with it, so their pixels agree.
#pragma once

#include <cstdlib>

namespace klangvirke::platform {

template <typename Plot>
void ForEachLinePoint(int fromX, int fromY, int toX, int toY, Plot plot) {
  int x = fromX;
  int y = fromY;
  const int dx = std::abs(toX - x);
  const int dy = -std::abs(toY - y);
  const int sx = x < toX ? 1 : -1;
  const int sy = y < toY ? 1 : -1;
  int error = dx + dy;
  while (x != toX || y != toY) {
    plot(x, y);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

}  // namespace klangvirke::platform
