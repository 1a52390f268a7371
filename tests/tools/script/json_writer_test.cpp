// The JSON writer: escaping, numbers and the commas between values.
#include "tools/script/json_writer.h"
#include "support/param_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace klangvirke::script {
namespace {

// Pins the exact text the JSON writer produces, from single strings and numbers up to nested
// objects and arrays. Quoting runs as a parameterized table in which each pair of input and
// expected JSON is one case, named after its text and row index. The writer tests then chain calls
// on one JsonWriter and compare the finished text, so spacing and commas count as much as the
// values.
struct Quoting {
  std::string text;
  std::string json;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const Quoting& c, std::ostream* os) {
  *os << c.json;
}

class JsonQuoting : public testing::TestWithParam<Quoting> {};

TEST_P(JsonQuoting, EscapesWhatJsonRequires) {
  EXPECT_EQ(JsonQuoted(GetParam().text), GetParam().json);
}

// The inputs are raw bytes, which explains their spelling. An explicit length keeps the zero byte
// in "a\0b", where a plain literal would end after the a. "\xFF" and "b" are separate literals
// because a hex escape takes in every hex digit that follows it. The slash is left alone, while
// 0x7f is escaped along with the control characters below 0x20.
INSTANTIATE_TEST_SUITE_P(
    Strings, JsonQuoting,
    testing::Values(Quoting{"", "\"\""}, Quoting{"LYD", "\"LYD\""},
                    Quoting{"say \"hi\"", "\"say \\\"hi\\\"\""}, Quoting{"a\\b", "\"a\\\\b\""},
                    Quoting{"a/b", "\"a/b\""}, Quoting{"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
                    Quoting{std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
                    Quoting{std::string("a\0b", 3), "\"a\\u0000b\""},
                    // Valid UTF-8 of two, three and four bytes is passed through.
                    Quoting{"Frekvens og antal toner: æøå Σ €",
                            "\"Frekvens og antal toner: æøå Σ €\""},
                    Quoting{"\xF0\x9F\x8E\xB5", "\"\xF0\x9F\x8E\xB5\""},
                    // Each byte of an invalid sequence becomes U+FFFD.
                    Quoting{"a\xFF"
                            "b",
                            "\"a\\ufffdb\""},
                    Quoting{"\xC3", "\"\\ufffd\""},  // cut short
                    Quoting{"\xC3"
                            "A",
                            "\"\\ufffdA\""},                               // no continuation
                    Quoting{"\x80", "\"\\ufffd\""},                        // stray continuation
                    Quoting{"\xC0\xAF", "\"\\ufffd\\ufffd\""},             // overlong "/"
                    Quoting{"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // surrogate
                    Quoting{"\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""}
                    // past U+10FFFF
                    ),
    [](const auto& row) { return CaseName("Text" + row.param.text, row.index); });

TEST(JsonNumbers, AreShortestExactOrNull) {
  EXPECT_EQ(JsonNumber(0.0), "0");
  EXPECT_EQ(JsonNumber(100.0), "100");
  EXPECT_EQ(JsonNumber(-0.25), "-0.25");
  EXPECT_EQ(JsonNumber(0.1), "0.1");
  // One third has no short decimal form, so the test asks that the text reads back to the very
  // same double instead of fixing its digits.
  const double third = 1.0 / 3.0;
  EXPECT_EQ(std::stod(JsonNumber(third)), third);
  // JSON has no notation for NaN or the infinities, so null takes their place.
  EXPECT_EQ(JsonNumber(std::nan("")), "null");
  EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(JsonNumber(-std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonWriter, PutsCommasBetweenValuesAtEveryLevel) {
  JsonWriter json;
  json.BeginObject();
  json.Key("name").String("SB3");
  // Leaving an inner array has to bring back the comma state of the outer one. Inside the first, 1
  // gets no comma and -2 gets one; after it closes, the empty second array still needs a comma
  // before it, giving [[1, -2], []].
  json.Key("levels")
      .BeginArray()
      .BeginArray()
      .Int(1)
      .Int(-2)
      .EndArray()
      .BeginArray()
      .EndArray()
      .EndArray();
  // The value after a key takes no comma of its own, but the next key in the same object does,
  // even when the value was a whole object.
  json.Key("font").BeginObject().Key("bold").Bool(true).EndObject();
  json.Key("empty").BeginObject().EndObject();
  json.Key("parent").Null();
  json.Key("coef").Double(0.5);
  json.EndObject();
  EXPECT_EQ(json.Text(),
            "{\"name\": \"SB3\", \"levels\": [[1, -2], []], \"font\": {\"bold\": true}, "
            "\"empty\": {}, \"parent\": null, \"coef\": 0.5}");
}

TEST(JsonWriter, EscapesKeysToo) {
  JsonWriter json;
  // The quote inside the key becomes \" just as in a string value; unescaped, it would end the key
  // after the a.
  json.BeginObject().Key("a\"b").Int(1).EndObject();
  EXPECT_EQ(json.Text(), "{\"a\\\"b\": 1}");
}

}  // namespace
}  // namespace klangvirke::script
