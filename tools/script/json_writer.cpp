/*
 * Builds JSON by appending to one string, with a stack of flags, one for each open object or
 * array, that decides where commas go. Scalars and opening brackets pass through Raw, which calls
 * BeforeValue first; Key does so too, then sets a flag so that its value gets no comma. Calls must
 * nest properly, since each End call pops the level its Begin call pushed.
 */
#include "tools/script/json_writer.h"
#include "engine/double_chars.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace klangvirke::script {
namespace {

constexpr std::string_view kReplacement = "\\ufffd";

// The length of the valid UTF-8 sequence at the start of text, or 0 when it
// is invalid (a stray continuation byte, a truncated or overlong sequence,
// a surrogate or a code point past U+10FFFF).
std::size_t ValidSequenceLength(std::string_view text) {
  // text must not be empty. The bytes C3 A9 give length 2 and code 3, then (3 << 6) | 0x29 = 0xE9,
  // which is valid.
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      return 0;
    }
    code = (code << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it is refused as overlong.
  if (code < kSmallest[length] || surrogate || code > 0x10FFFF) {
    return 0;
  }
  return length;
}

void AppendEscapedAscii(std::string& out, char c) {
  switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\b':
      out += "\\b";
      break;
    case '\f':
      out += "\\f";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    default:
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
        out += escaped;
      } else {
        out += c;
      }
  }
}

}  // namespace

std::string JsonQuoted(std::string_view text) {
  std::string out = "\"";
  while (!text.empty()) {
    const std::size_t length = ValidSequenceLength(text);
    if (length == 0) {
      out += kReplacement;
      // Skips one byte, not the length the lead byte promised, so good text after a broken
      // sequence survives: E2 82 41 gives two replacements and then A.
      text.remove_prefix(1);
    } else if (length == 1) {
      AppendEscapedAscii(out, text[0]);
      text.remove_prefix(1);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return out + "\"";
}

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) {
    return "null";
  }
  char text[32];
  const auto result = WriteDouble(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // With no level open nothing is put in. In an array of 1 and 2 the flag is true for 1, which
  // clears it, so 2 gets the comma.
  if (!firstInLevel_.empty()) {
    if (!firstInLevel_.back()) {
      out_ += ", ";
    }
    firstInLevel_.back() = false;
  }
}

JsonWriter& JsonWriter::Raw(std::string_view text) {
  BeforeValue();
  out_.append(text);
  return *this;
}

JsonWriter& JsonWriter::BeginObject() {
  // Raw must come before the push: the bracket is itself a value of the outer level and uses that
  // level's flag.
  Raw("{");
  firstInLevel_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  firstInLevel_.pop_back();
  out_ += '}';
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  Raw("[");
  firstInLevel_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  firstInLevel_.pop_back();
  out_ += ']';
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  BeforeValue();
  out_ += JsonQuoted(key);
  out_ += ": ";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  return Raw(JsonQuoted(text));
}
JsonWriter& JsonWriter::Int(std::int64_t value) {
  return Raw(std::to_string(value));
}
JsonWriter& JsonWriter::Double(double value) {
  return Raw(JsonNumber(value));
}
JsonWriter& JsonWriter::Bool(bool value) {
  return Raw(value ? "true" : "false");
}
JsonWriter& JsonWriter::Null() {
  return Raw("null");
}

}  // namespace klangvirke::script
