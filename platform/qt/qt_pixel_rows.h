// The pixels of a 32-bit QImage (RGB32 or ARGB32) as rows to write into.
#pragma once

#include <QImage>
#include <cstdint>

#include "platform/pixel_rows.h"

namespace klangvirke::platform {

inline PixelRows PixelRowsOf(QImage& image) {
  return {reinterpret_cast<std::uint32_t*>(image.bits()),
          image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t)), image.width(),
          image.height()};
}

}  // namespace klangvirke::platform
