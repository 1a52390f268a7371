/*
 * Decodes one multi-byte sequence and checks the result: the lead byte gives the length and the
 * smallest value that length may hold, and the following bytes add six bits apiece.
 */
#include "platform/utf8_sequence.h"

#include <cstdint>

namespace klangvirke::platform {
namespace {

unsigned char Byte(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]);
}

}  // namespace

// at must lie inside text, as the first byte is read without a check.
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
  // E0 80 AF decodes to 0x2F, below 0x800, and so gives 0.
  return code < low || code > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace klangvirke::platform
