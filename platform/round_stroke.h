// An antialiased line through points with a round pen, drawn straight into
// rows of 32-bit pixels (0xAARRGGBB; the alpha byte is written as 0xFF):
// the union of the segments between neighbouring points, each widened by
// half the pen's width on every side and rounded at its ends, so that the
// joins and the ends are round. One point is a disc. A pixel's coverage
// falls linearly with the distance from its middle to the nearest segment
// over one pixel across the pen's edge, and the pen's colour is blended over
// what the pixel held by that coverage, once however many segments reach
// it. Only the pixels near the line are visited.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/colors.h"
#include "platform/pixel_rows.h"

namespace klangvirke::platform {

struct StrokePoint {
  double x;
  double y;
};

class RoundStroke {
 public:
  // Draws the line through points (in pixels, 0,0 the top left corner of
  // the first pixel) with a pen width pixels wide, clipped to rows.
  void Draw(const PixelRows& rows, std::span<const StrokePoint> points, double width, Color color);

 private:
  // The pixels near the segment from..to: its band and the disc around
  // from, and the disc around to if endDisc.
  void CoverSegment(const PixelRows& rows, StrokePoint from, StrokePoint to, double radius,
                    bool endDisc);
  void Blend(const PixelRows& rows, Color color);

  // Each pixel's coverage so far (0..255) in the line being drawn, all 0
  // between lines, and the pixels it is not 0 for.
  std::vector<std::uint8_t> coverage_;
  std::vector<std::size_t> touched_;
};

}  // namespace klangvirke::platform
