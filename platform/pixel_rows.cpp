#include "platform/pixel_rows.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace klangvirke::platform {

void FillPixels(const PixelRows& rows, int left, int top, int right, int bottom, Color color) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, rows.width);
  bottom = std::min(bottom, rows.height);
  if (left >= right) {
    return;
  }
  // A wchar_t is 32 bits here: the C library's wide fill is the quickest
  // fill of 32-bit pixels at hand (a cleared graph is a hundred thousand
  // of them at 2x).
  static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
  const std::uint32_t opaque = 0xFF000000u | color;
  wchar_t pixel;
  std::memcpy(&pixel, &opaque, sizeof pixel);
  for (int y = top; y < bottom; ++y) {
    std::wmemset(reinterpret_cast<wchar_t*>(rows.bits + y * rows.stride + left), pixel,
                 static_cast<std::size_t>(right - left));
  }
}

}  // namespace klangvirke::platform
