#include "partials/number_reader.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace klangvirke {
namespace {

using namespace std::string_literals;

std::string Repeat(char c, std::size_t count) {
  return std::string(count, c);
}

TEST(NumberReader, ReadsTheNumbersOfTheAcceptedForm) {
  struct Case {
    std::string text;
    double value;
  };
  const Case cases[] = {
      {"2.5", 2.5},
      {" +2.5", 2.5},
      {"   -2.5", -2.5},
      {".5", 0.5},
      {"5.", 5},
      {"2e1", 20},
      {"2E+1", 20},
      {"25e-1", 2.5},
      {"-.5e-0", -0.5},
      {"007", 7},
      {"1760", 1760},
      {"-0.000001", -0.000001},
      {"1.7976931348623157e308", DBL_MAX},
      {"4.9406564584124654e-324", 4.9406564584124654e-324},  // the smallest subnormal
      {"1" + Repeat('0', 300), 1e300},
      {"0." + Repeat('0', 999) + "1e1000", 1},  // a long mantissa paid back by the exponent
  };
  for (const Case& c : cases) {
    const NumberReading reading = ReadNumber(c.text);
    EXPECT_EQ(reading.outcome, ReadOutcome::Number) << c.text;
    EXPECT_EQ(reading.value, c.value) << c.text;
  }
  EXPECT_TRUE(std::signbit(ReadNumber("-0").value));
  EXPECT_FALSE(std::signbit(ReadNumber("+0").value));
  // Any zero is zero, however long its exponent.
  const NumberReading zero = ReadNumber("0e99999999999999999999");
  EXPECT_EQ(zero.outcome, ReadOutcome::Number);
  EXPECT_EQ(zero.value, 0);
}

TEST(NumberReader, RefusesEverythingElse) {
  const std::string cases[] = {"",
                               " ",
                               "2,5",
                               "2.5 ",
                               "-",
                               "+",
                               ".",
                               "-.",
                               "1.2.3",
                               "e5",
                               "E5",
                               ".e1",
                               "1e",
                               "1e+",
                               "1e-",
                               "1e5.5",
                               "1e5e5",
                               "+-1",
                               "--1",
                               "1-",
                               "1 2",
                               "\t1",
                               "1\n",
                               "inf",
                               "-inf",
                               "nan",
                               "0x10",
                               "1_000",
                               "1'000",
                               "١",
                               "2.5\0"s,
                               "\0"s
                               "2",
                               "2\0"s
                               "5",
                               "½",
                               "1,000.5",
                               "e",
                               "+e1",
                               " -"};
  for (const std::string& text : cases) {
    const NumberReading reading = ReadNumber(text);
    EXPECT_EQ(reading.outcome, ReadOutcome::NotANumber) << '"' << text << '"';
    EXPECT_EQ(reading.value, 0) << '"' << text << '"';
  }
}

TEST(NumberReader, CallsNumbersTooLargeForADoubleOutOfRange) {
  const std::string cases[] = {
      "1e400",
      "-1e400",
      "1.7976931348623159e308",  // rounds to infinity
      "1" + Repeat('0', 400),
      "1e99999999999999999999999999999999",
      "0.000001e99999999999999999999999999999999",
      Repeat('9', 100000),
  };
  for (const std::string& text : cases) {
    const NumberReading reading = ReadNumber(text);
    EXPECT_EQ(reading.outcome, ReadOutcome::OutOfRange) << text.substr(0, 40);
    EXPECT_EQ(reading.value, 0) << text.substr(0, 40);
  }
}

// A number too small for a double is 0, with the sign it was typed with, as
// the C library reads it; the value ranges then take or refuse 0.
TEST(NumberReader, ReadsNumbersTooSmallForADoubleAsZero) {
  struct Tiny {
    std::string text;
    bool negative;
  };
  const Tiny cases[] = {
      {"1e-400", false},
      {"-1e-400", true},
      {"2e-324", false},  // below half the smallest double
      {"0." + Repeat('0', 400) + "1", false},
      {"+" + Repeat('0', 50) + "." + Repeat('0', 400) + "7e2", false},
      {"-1e-99999999999999999999999999999999", true},
      {"100000e-500", false},
  };
  for (const Tiny& c : cases) {
    const NumberReading reading = ReadNumber(c.text);
    EXPECT_EQ(reading.outcome, ReadOutcome::Number) << c.text.substr(0, 40);
    EXPECT_EQ(reading.value, 0) << c.text.substr(0, 40);
    EXPECT_EQ(std::signbit(reading.value), c.negative) << c.text.substr(0, 40);
  }
  // The smallest double itself is still a number of its own.
  EXPECT_GT(ReadNumber("5e-324").value, 0);
}

// The reader looks at the characters of its view only: what lies after the
// view in the same buffer neither completes nor spoils a number.
TEST(NumberReader, ReadsNothingPastTheEndOfItsText) {
  const std::string buffer = "12e5x";
  EXPECT_EQ(ReadNumber(std::string_view(buffer).substr(0, 2)).value, 12);
  EXPECT_EQ(ReadNumber(std::string_view(buffer).substr(0, 3)).outcome, ReadOutcome::NotANumber);
  EXPECT_EQ(ReadNumber(std::string_view(buffer).substr(0, 4)).value, 12e5);
  EXPECT_EQ(ReadNumber(std::string_view(buffer).substr(0, 0)).outcome, ReadOutcome::NotANumber);
}

// The user's decimal separator is taken as well as the point, never both,
// and only where it is not the point itself.
TEST(NumberReader, TakesTheUsersDecimalSeparatorAsWell) {
  struct Case {
    const char* text;
    const char* separator;
    ReadOutcome outcome;
    double value;
  };
  const Case cases[] = {
      {"300,5", ",", ReadOutcome::Number, 300.5},
      {"300.5", ",", ReadOutcome::Number, 300.5},
      {" -2,5e1", ",", ReadOutcome::Number, -25},
      {",5", ",", ReadOutcome::Number, 0.5},
      {"2,5.1", ",", ReadOutcome::NotANumber, 0},
      {"2.5,1", ",", ReadOutcome::NotANumber, 0},
      {"2,5,1", ",", ReadOutcome::NotANumber, 0},
      {",", ",", ReadOutcome::NotANumber, 0},
      {"2,5", ".", ReadOutcome::NotANumber, 0},
      {"2,5", "", ReadOutcome::NotANumber, 0},
      {"2.5", ".", ReadOutcome::Number, 2.5},
      {"2\u066b5", "\u066b", ReadOutcome::Number, 2.5},  // a separator of two bytes
  };
  for (const Case& c : cases) {
    const NumberReading reading = ReadNumber(c.text, c.separator);
    EXPECT_EQ(reading.outcome, c.outcome) << c.text << " with " << c.separator;
    EXPECT_EQ(reading.value, c.value) << c.text << " with " << c.separator;
  }
}

}  // namespace
}  // namespace klangvirke
