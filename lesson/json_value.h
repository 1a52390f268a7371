// A JSON document as read: numbers keep the text they were written with, so
// that the reader of a lesson can take them exactly, without a detour
// through floating point.
#pragma once

#include <string>
#include <vector>

namespace klangvirke::lesson {

struct JsonMember;

struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };

  Kind kind = Kind::Null;
  bool boolean = false;
  std::string text;                 // a number's text as written, or a string's UTF-8 value
  std::vector<JsonValue> items;     // an array's elements
  std::vector<JsonMember> members;  // an object's, in file order

  // The member of an object with this key, or nullptr.
  const JsonValue* Find(const std::string& key) const;
};

struct JsonMember {
  std::string key;
  JsonValue value;
};

}  // namespace klangvirke::lesson
