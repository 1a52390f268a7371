#include "platform/quoted.h"

#include <cstdint>
#include <cstdio>

namespace klangvirke::platform {
namespace {

unsigned char Byte(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]);
}

// The length of the valid UTF-8 sequence of two bytes or more starting at
// text[at], or 0 when there is none there (overlong forms, surrogates and
// values past U+10FFFF are not valid).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const unsigned char first = Byte(text, at);
  std::size_t length = 0;
  std::uint32_t low = 0;
  std::uint32_t code = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2, low = 0x80, code = first & 0x1Fu;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3, low = 0x800, code = first & 0x0Fu;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4, low = 0x10000, code = first & 0x07u;
  } else {
    return 0;
  }
  if (at + length > text.size()) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((Byte(text, at + i) & 0xC0) != 0x80) {
      return 0;
    }
    code = (code << 6) | (Byte(text, at + i) & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < low || code > 0x10FFFF || surrogate ? 0 : length;
}

void AppendEscapes(std::string& quoted, std::string_view bytes) {
  for (const char c : bytes) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
    quoted += escape;
  }
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char c = Byte(text, at);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(c);
      ++at;
    } else if (c < 0x20 || c == 0x7f) {
      AppendEscapes(quoted, text.substr(at, 1));
      ++at;
    } else if (c < 0x80) {
      quoted += static_cast<char>(c);
      ++at;
    } else if (const std::size_t length = Utf8SequenceLength(text, at); length == 0) {
      AppendEscapes(quoted, text.substr(at, 1));
      ++at;
    } else {
      // U+0080..U+009F, the C1 controls, are C2 80..C2 9F.
      const bool c1 = length == 2 && c == 0xC2 && Byte(text, at + 1) < 0xA0;
      if (c1) {
        AppendEscapes(quoted, text.substr(at, length));
      } else {
        quoted.append(text.substr(at, length));
      }
      at += length;
    }
  }
  return quoted + "\"";
}

}  // namespace klangvirke::platform
