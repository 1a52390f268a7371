/*
 * Builds the quoted text in a single pass; a tab, for example, becomes \x09.
 */
#include "platform/quoted.h"

#include <cstdio>

namespace klangvirke::platform {

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
      quoted += escape;
    } else {
      // Bytes from 0x80 up also land here, compared as unsigned, so UTF-8 passes unchanged.
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace klangvirke::platform
