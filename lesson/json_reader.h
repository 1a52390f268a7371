// A small, strict JSON reader (RFC 8259) for lesson files: one value with
// optional white space around it, no comments, no trailing commas, strings
// of valid UTF-8 with valid escapes, no key twice in one object, and at most
// kMaxJsonDepth arrays and objects inside each other. A UTF-8 byte order
// mark at the start is passed over, as editors on some systems write one.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "lesson/json_value.h"

namespace klangvirke::lesson {

inline constexpr int kMaxJsonDepth = 32;

// Where the text stops being JSON: line and column count from 1, the column
// in characters (a letter of several UTF-8 bytes is one; the byte order mark
// is none).
struct JsonError {
  int line = 1;
  int column = 1;
  std::string what;  // in Danish, such as "et komma mangler"
  // what as it is marked for translation, with %1 where argument goes.
  std::string source;
  std::string argument;
};

std::variant<JsonValue, JsonError> ReadJson(std::string_view text);

}  // namespace klangvirke::lesson
