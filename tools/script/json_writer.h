// A small writer of one-line JSON: objects and arrays are opened and closed
// in order, commas are put in by the writer, and strings are escaped so the
// result is always valid JSON.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace klangvirke::script {

// text as a JSON string with its quotes: quote, backslash and control
// characters escaped, valid UTF-8 passed through, every byte of an invalid
// UTF-8 sequence written as U+FFFD.
std::string JsonQuoted(std::string_view text);

// A double as a JSON number in its shortest exact form; null when it is not
// finite, which JSON cannot hold.
std::string JsonNumber(double value);

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The key of the next value inside an object.
  JsonWriter& Key(std::string_view key);

  JsonWriter& String(std::string_view text);
  JsonWriter& Int(std::int64_t value);
  JsonWriter& Double(double value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  const std::string& Text() const { return out_; }

 private:
  // Puts the comma between neighbouring values of an array or object.
  void BeforeValue();
  JsonWriter& Raw(std::string_view text);

  std::string out_;
  std::vector<bool> firstInLevel_;
  bool afterKey_ = false;
};

}  // namespace klangvirke::script
