#include "platform/web/web_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace klangvirke::platform {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

JsonObject& JsonObject::Raw(std::string_view key, std::string_view json) {
  if (body_.size() > 1) {
    body_ += ",";
  }
  body_ += JsonString(key);
  body_ += ":";
  body_ += json;
  return *this;
}

JsonObject& JsonObject::Number(std::string_view key, double number) {
  if (!std::isfinite(number)) {
    return Raw(key, "null");
  }
  // Whole numbers as such, others with as many digits as read back.
  char text[40];
  if (number == std::floor(number) && std::fabs(number) < 1e15) {
    // As "%.0f" writes it ("-0" too), without the formatter: most numbers
    // of a state are places and sizes.
    if (number == 0 && std::signbit(number)) {
      return Raw(key, "-0");
    }
    const auto end =
        std::to_chars(text, text + sizeof text - 1, static_cast<long long>(number)).ptr;
    *end = '\0';
  } else {
    std::snprintf(text, sizeof text, "%.15g", number);
  }
  return Raw(key, text);
}

}  // namespace klangvirke::platform
