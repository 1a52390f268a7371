/*
 * Walks the text once from front to back, taking either one byte or one whole UTF-8 sequence at
 * each step, and copies it, puts a backslash before it or writes it in hex.
 */
#include "platform/quoted.h"

#include <cstdint>
#include <cstdio>

#include "platform/utf8_sequence.h"

namespace klangvirke::platform {
namespace {

unsigned char Byte(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]);
}

void AppendEscapes(std::string& quoted, std::string_view bytes) {
  for (const char c : bytes) {
    char escape[8];
    // Without the cast, a signed char holding C2 would widen to a negative int and print as
    // ffffffc2 instead of c2.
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
      // Just one byte is consumed, so decoding resumes at the very next one: FF C3 A6 gives \xff,
      // then C3 A6 copied whole.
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
