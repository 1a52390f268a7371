/*
 * Holds the portable conversion between doubles and text to the results of the standard library's
 * std::to_chars and std::from_chars. Writing is compared as text over a large, repeatable set of
 * doubles; reading is compared by the characters used, the error and the exact bits of the value.
 * The library's own output feeds the reading tests too, joined by texts with 17 digits and a list
 * of malformed and borderline ones. The last test switches the process's locale and has to put it
 * back for whatever runs after it.
 */
#include "engine/double_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace klangvirke {
namespace {

// std::to_chars writes no terminating zero, so the string is cut at the returned pointer. The
// longest shortest-form double, such as -1.7976931348623157e+308, has 24 characters, well within
// 64.
std::string LibraryText(double value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string PortableText(double value) {
  char text[64];
  const auto result = portable::WriteDouble(text, text + sizeof text, value);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so works only in void
  // functions.
  EXPECT_EQ(result.ec, std::errc());
  return std::string(text, result.ptr);
}

// Doubles of every kind: every bit pattern at random, short decimals, whole
// numbers, powers of two (where the doubles' spacing changes), subnormals
// and the ends of the range.
std::vector<double> ManyDoubles() {
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(20250103);
  // Among these are both zeros, the smallest subnormal, the smallest normal and the largest
  // double. 9007199254740993 is 2^53 + 1, which no double holds, so it is stored as
  // 9007199254740992.
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                0.1,
                                0.3,
                                440.0,
                                5e-324,
                                2.2250738585072014e-308,
                                1.7976931348623157e308,
                                1e21,
                                1e22,
                                1e23,
                                123456789012345680000.0,
                                std::ldexp(1.0, 70),
                                9007199254740993.0,
                                0.000001,
                                0.0000001};
  for (int i = 0; i < 60000; ++i) {
    const double any = std::bit_cast<double>(random());
    // Random bits also form infinities and nans, when all exponent bits are set; those have a test
    // of their own.
    if (std::isfinite(any)) {
      values.push_back(any);
    }
  }
  std::uniform_int_distribution<int> digits(0, 999999);
  std::uniform_int_distribution<int> power(-30, 30);
  for (int i = 0; i < 20000; ++i) {
    values.push_back(digits(random) * std::pow(10.0, power(random)));
  }
  // From the smallest subnormal, 2^-1074, to the largest power of two a double holds. The
  // neighbour just below each is added because, among normal doubles, the spacing below a power of
  // two is half that above it.
  for (int e = -1074; e <= 1023; ++e) {
    values.push_back(std::ldexp(1.0, e));
    values.push_back(std::nextafter(std::ldexp(1.0, e), 0.0));
  }
  return values;
}

TEST(PortableDoubleText, IsTheStandardLibrarysTextForManyDoubles) {
  int differences = 0;
  for (const double value : ManyDoubles()) {
    const std::string expected = LibraryText(value);
    // The count rises only when the texts differ, and it goes on after the tenth message, so the
    // check at the end reports the full number without flooding the log.
    if (PortableText(value) != expected && ++differences <= 10) {
      ADD_FAILURE() << "for " << expected << " the portable text is " << PortableText(value);
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST(PortableDoubleText, SaysInfinityAndNanAsTheLibraryDoes) {
  for (const double value :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(PortableText(value), LibraryText(value));
  }
}

TEST(PortableDoubleText, RefusesTooSmallABuffer) {
  char text[4];
  // "440.25" needs six characters and the buffer has four. As with std::to_chars, the error comes
  // with a pointer to the buffer's end, and the buffer's content is not looked at.
  const auto result = portable::WriteDouble(text, text + sizeof text, 440.25);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
  EXPECT_EQ(result.ptr, text + sizeof text);
}

// What one reader makes of a text: how far it read, its error and the
// value (the one it was given back when it failed).
struct Reading {
  std::ptrdiff_t read;
  std::errc error;
  // Compared as bits because 0.0 == -0.0 is true for doubles, which would hide a lost sign.
  std::uint64_t bits;
  bool operator==(const Reading&) const = default;
};

template <typename Reader>
Reading ReadWith(Reader reader, const std::string& text) {
  // A start value that the test texts do not spell: if a reader fails and leaves its argument
  // alone, these bits come back, so the comparison also covers what happens to the value on
  // failure.
  double value = 1234.5;
  const auto result = reader(text.data(), text.data() + text.size(), value);
  // Every nan is the same nan here: their payloads are no concern of ours.
  const std::uint64_t bits = std::isnan(value) ? 1 : std::bit_cast<std::uint64_t>(value);
  return {result.ptr - text.data(), result.ec, bits};
}

void ExpectSameReading(const std::string& text) {
  // std::from_chars is overloaded and has a default format argument, so it cannot be passed by
  // name; the lambda picks the double version in its general format.
  const auto library = [](const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
  };
  const Reading expected = ReadWith(library, text);
  const Reading portable = ReadWith(portable::ReadDouble, text);
  EXPECT_EQ(portable.read, expected.read) << '"' << text << '"';
  EXPECT_EQ(portable.error, expected.error) << '"' << text << '"';
  EXPECT_EQ(portable.bits, expected.bits) << '"' << text << '"';
}

TEST(PortableDoubleReading, ReadsTheLibrarysTextsBackExactly) {
  std::mt19937_64 random(7);
  for (const double value : ManyDoubles()) {
    // Every seventeenth digit text as well: those round too.
    char longText[64];
    // Sixteen decimals after the first digit make 17 significant digits, enough to identify any
    // double. 0.1 becomes 1.0000000000000001e-01, longer than the library's shortest text, so the
    // reader must round it back.
    std::snprintf(longText, sizeof longText, "%.16e", value);
    // About one value in eight is read in the long form too; each is read in the short form.
    if (random() % 8 == 0) {
      ExpectSameReading(longText);
    }
    ExpectSameReading(LibraryText(value));
    // One failing value ends the test, since a general error would otherwise be reported for tens
    // of thousands of values.
    if (HasFailure()) {
      return;
    }
  }
}

TEST(PortableDoubleReading, StopsAndFailsWhereTheLibraryDoes) {
  // The pairs at the end straddle rounding limits. 2.4703282292062327e-324 lies just under half
  // the smallest subnormal and rounds to zero, while the one ending in 8 rounds up to it.
  // 1.7976931348623158e308 still rounds to the largest double, and the one ending in 9 is out of
  // range.
  const std::vector<std::string> texts = {"",
                                          "-",
                                          "+1",
                                          " 1",
                                          ".",
                                          "-.5",
                                          "5.",
                                          ".5e3",
                                          "1e",
                                          "1e+",
                                          "1e-x",
                                          "2E5",
                                          "1.2.3",
                                          "0x1p3",
                                          "12abc",
                                          "00012",
                                          "1e400",
                                          "-1e400",
                                          "1e-400",
                                          "-1e-400",
                                          "4e-320",
                                          "0e9999",
                                          "0.000e-999",
                                          "inf",
                                          "-INF",
                                          "Infinity",
                                          "infinit",
                                          "nan",
                                          "NaN(12)",
                                          "nan(",
                                          "nan(1 2)",
                                          "in",
                                          "--1",
                                          "440,5",
                                          "1e0500",
                                          "0.5e-5",
                                          "123456789012345678901234567890",
                                          "2.4703282292062327e-324",
                                          "2.4703282292062328e-324",
                                          "1.7976931348623158e308",
                                          "1.7976931348623159e308"};
  for (const std::string& text : texts) {
    ExpectSameReading(text);
  }
}

TEST(PortableDoubleReading, IgnoresTheProcesssDecimalComma) {
  // On a null result the locale is unchanged, so skipping leaves nothing to restore.
  if (std::setlocale(LC_NUMERIC, "da_DK.UTF-8") == nullptr) {
    GTEST_SKIP() << "no Danish locale";
  }
  double value = 0;
  const std::string text = "440.5";
  const auto result = portable::ReadDouble(text.data(), text.data() + text.size(), value);
  const std::string written = PortableText(0.25);
  // Restored before the checks. The locale belongs to the whole process, and a decimal comma would
  // also reach the snprintf texts of the reading test.
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(result.ptr, text.data() + text.size());
  EXPECT_EQ(value, 440.5);
  EXPECT_EQ(written, "0.25");
}

}  // namespace
}  // namespace klangvirke
