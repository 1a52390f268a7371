// Rows of 32-bit pixels (0xAARRGGBB) in memory, as an image holds them, and
// the filling of a rectangle of them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/colors.h"

namespace klangvirke::platform {

// height rows of width pixels, stride pixels apart.
struct PixelRows {
  std::uint32_t* bits;
  std::ptrdiff_t stride;
  int width;
  int height;
};

// Sets the pixels from (left, top) up to but not including (right, bottom)
// to color, opaque; those outside rows are left out.
void FillPixels(const PixelRows& rows, int left, int top, int right, int bottom, Color color);

}  // namespace klangvirke::platform
