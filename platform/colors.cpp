/*
 * Writes a colour as lowercase hex text, dropping bits above the low 24.
 */
#include "platform/colors.h"

#include <cstdio>

namespace klangvirke::platform {

std::string ColorText(Color color) {
  // Room for "#", six digits and the closing zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(color & 0xFFFFFF));
  return text;
}

}  // namespace klangvirke::platform
