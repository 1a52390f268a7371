/*
 * Checks the JSON reader from both sides: what a good text becomes as a tree of JsonValue, and at
 * which line and column a bad one is refused. Good texts go through ReadGood, which turns a
 * refusal into a test failure; bad ones form a table run by one parameterised test. The limits on
 * nesting and the rule against repeated keys are tried on both sides of the line between accepted
 * and refused.
 */
#include "lesson/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace klangvirke::lesson {
namespace {

using Kind = JsonValue::Kind;

// ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with an empty
// JsonValue. Callers that index into the result therefore assert its kind or size first.
JsonValue ReadGood(std::string_view text) {
  auto read = ReadJson(text);
  if (const auto* error = std::get_if<JsonError>(&read)) {
    ADD_FAILURE() << "not read: " << text << ": line " << error->line << ", column "
                  << error->column << ": " << error->what;
    return {};
  }
  return std::get<JsonValue>(read);
}

// Numbers are compared as text: "2.50e+3" must keep its last zero and its plus sign, which a
// conversion to floating point would lose.
TEST(JsonReader, ReadsEveryKindOfValueAndKeepsNumbersAsWritten) {
  const JsonValue root = ReadGood(
      " {\"a\": [1, -0.5, 2.50e+3, true, false, null], \"b\": {\"c\": \"d\"}, \"e\": []}\n");
  ASSERT_EQ(root.kind, Kind::Object);
  ASSERT_EQ(root.members.size(), 3u);
  const JsonValue* a = root.Find("a");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->kind, Kind::Array);
  ASSERT_EQ(a->items.size(), 6u);
  EXPECT_EQ(a->items[0].text, "1");
  EXPECT_EQ(a->items[1].text, "-0.5");
  EXPECT_EQ(a->items[2].text, "2.50e+3");
  EXPECT_EQ(a->items[3].kind, Kind::Bool);
  EXPECT_TRUE(a->items[3].boolean);
  EXPECT_FALSE(a->items[4].boolean);
  EXPECT_EQ(a->items[5].kind, Kind::Null);
  ASSERT_NE(root.Find("b"), nullptr);
  ASSERT_NE(root.Find("b")->Find("c"), nullptr);
  EXPECT_EQ(root.Find("b")->Find("c")->text, "d");
  EXPECT_TRUE(root.Find("e")->items.empty());
  EXPECT_EQ(root.Find("f"), nullptr);
}

TEST(JsonReader, DecodesEscapesAndKeepsUtf8) {
  const JsonValue value = ReadGood(R"("\"\\\/\b\f\n\r\t\u00e6\ud834\udd1e Fløjte")");
  EXPECT_EQ(value.text, "\"\\/\b\f\n\r\t\xC3\xA6\xF0\x9D\x84\x9E Fl\xC3\xB8jte");
}

TEST(JsonReader, PassesOverAByteOrderMark) {
  EXPECT_EQ(ReadGood("\xEF\xBB\xBF{}").kind, Kind::Object);
}

struct BadCase {
  const char* name;
  std::string text;
  int line;
  int column;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name;
}

// An object of count keys "k0", "k1", ..., one a line, then last.
std::string ManyKeysThen(int count, std::string_view last) {
  std::string text = "{";
  for (int i = 0; i < count; ++i) {
    text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",\n";
  }
  return text + std::string(last) + "}";
}

class JsonReaderRefuses : public ::testing::TestWithParam<BadCase> {};

// Besides the position, the message must hold some text and no newline, so that it can be shown on
// a single line.
TEST_P(JsonReaderRefuses, SaysWhere) {
  const BadCase& c = GetParam();
  auto read = ReadJson(c.text);
  const auto* error = std::get_if<JsonError>(&read);
  ASSERT_NE(error, nullptr) << c.text;
  EXPECT_EQ(error->line, c.line) << c.text;
  EXPECT_EQ(error->column, c.column) << c.text;
  EXPECT_FALSE(error->what.empty());
  EXPECT_EQ(error->what.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderRefuses,
    ::testing::Values(
        BadCase{"Empty", "", 1, 1}, BadCase{"OnlyBlanks", " \n ", 2, 2},
        BadCase{"TrailingCommaInObject", "{\"a\": 1,}", 1, 9},
        BadCase{"TrailingCommaInArray", "[1, ]", 1, 5}, BadCase{"MissingComma", "[1 2]", 1, 4},
        BadCase{"MissingColon", "{\"a\" 1}", 1, 6}, BadCase{"UnquotedKey", "{a: 1}", 1, 2},
        BadCase{"SingleQuotes", "{'a': 1}", 1, 2}, BadCase{"Comment", "{} // note", 1, 4},
        BadCase{"TwoValues", "{} {}", 1, 4}, BadCase{"LeadingZero", "[01]", 1, 3},
        BadCase{"LeadingPlus", "[+1]", 1, 2}, BadCase{"BarePoint", "[1.]", 1, 4},
        BadCase{"NoExponentDigits", "[1e]", 1, 4}, BadCase{"NaN", "[NaN]", 1, 2},
        BadCase{"Truncated", "{\"a\": [1, 2", 1, 12}, BadCase{"UnendedString", "\"abc", 1, 5},
        BadCase{"NewlineInString", "\"a\nb\"", 1, 3}, BadCase{"UnknownEscape", R"("\x41")", 1, 3},
        BadCase{"ShortUnicodeEscape", R"("\u12")", 1, 6},
        BadCase{"LoneLowSurrogate", R"("\udd1e")", 1, 8},
        BadCase{"HighSurrogateAlone", R"("\ud834x")", 1, 8},
        BadCase{"InvalidUtf8", "\"\xFF\"", 1, 2}, BadCase{"OverlongUtf8", "\"\xC0\xAF\"", 1, 2},
        BadCase{"EncodedSurrogate", "\"\xED\xA0\x80\"", 1, 2}, BadCase{"CutUtf8", "\"\xC3\"", 1, 2},
        BadCase{"DuplicateKey", "{\"a\": 1,\n \"a\": 2}", 2, 2},
        BadCase{"DuplicateKeyWrittenOtherwise", R"({"a": 1, "\u0061": 2})", 1, 10},
        BadCase{"DuplicateOfTheFirstOfManyKeys", ManyKeysThen(5000, R"("k0": 0)"), 5001, 1},
        BadCase{"DuplicateInANestedObject", R"({"a": {"b": 1, "b": 2}})", 1, 16},
        // Columns count characters: a letter of two bytes is one, and the
        // byte order mark is none.
        BadCase{"LettersCountOnce", "{\"øøøø\" 1}", 1, 9},
        BadCase{"LettersOnALaterLine", "{\n\"æ\": [1 2]}", 2, 9},
        BadCase{"ByteOrderMarkNotCounted", "\xEF\xBB\xBF{\"a\" 1}", 1, 6},
        BadCase{"TooDeep",
                std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']'), 1,
                kMaxJsonDepth + 1}),
    [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });

// Keys need to differ only within one object, so nested and neighbouring objects may reuse "a".
// Members keep the order of the text: k4999 stands at index 4999, and "last" follows it at 5000.
TEST(JsonReader, TakesTheSameKeyInDifferentObjectsAndManyKeysInOne) {
  const JsonValue nested = ReadGood(R"({"a": {"a": 1}, "b": {"a": 2}, "c": [{"a": 3}, {"a": 4}]})");
  EXPECT_EQ(nested.members.size(), 3u);
  const JsonValue many = ReadGood(ManyKeysThen(5000, R"("last": 1)"));
  ASSERT_EQ(many.members.size(), 5001u);
  EXPECT_EQ(many.members[4999].key, "k4999");
  EXPECT_EQ(many.members[4999].value.text, "4999");
}

// The limit itself is allowed. The TooDeep case above adds one bracket, and the error points at
// that bracket.
TEST(JsonReader, TakesNestingUpToItsLimit) {
  const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_EQ(ReadGood(deepest).kind, Kind::Array);
}

// The JSON text holds the escape \n, which decodes to a real newline in the key. Quoted as it is,
// that key would break the message in two, so it must appear as \x0a.
TEST(JsonReader, KeepsAKeyThatLooksBadOnOneLineOfItsMessage) {
  auto read = ReadJson("{\"a\\nb\": 1, \"a\\nb\": 2}");
  const auto* error = std::get_if<JsonError>(&read);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->what.find('\n'), std::string::npos);
  EXPECT_NE(error->what.find("\\x0a"), std::string::npos) << error->what;
}

}  // namespace
}  // namespace klangvirke::lesson
