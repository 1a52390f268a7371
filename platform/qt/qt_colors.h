// The window's 0xRRGGBB colours as Qt colours.
#pragma once

#include <QColor>

#include "platform/colors.h"

namespace klangvirke::platform {

inline QColor ToQColor(Color color) {
  return QColor::fromRgb(0xFF000000u | (color & 0xFFFFFFu));
}

}  // namespace klangvirke::platform
