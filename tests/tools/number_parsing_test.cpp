/*
 * Checks text helpers that turn digits into integers and cut a list at its commas. Each parser
 * test walks a table of inputs with their expected optional, where nullopt means that the text is
 * refused. The rows use EXPECT, so a failing one does not stop the loop, and the quoted text
 * streamed after it tells which row it was. Since both parsers refuse empty and blank-padded text,
 * the splitter must hand such pieces on unchanged instead of dropping or trimming them.
 */
#include "tools/wav/number_parsing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace klangvirke::wav {
namespace {

struct TenthsCase {
  const char* text;
  std::optional<int> tenths;
};

TEST(ParseTenths, ReadsTheDigitsExactlyIntoTenths) {
  // The limit lies in the tenths, not in the whole part: 214748364.7 gives 2147483647, the largest
  // 32-bit int, and one tenth more is refused.
  const TenthsCase cases[] = {
      {"440", 4400},
      {"440.5", 4405},
      {"0", 0},
      {"0.0", 0},
      {"0.1", 1},
      {"1760.0", 17600},
      {"261.6", 2616},  // no binary fraction to round: 2616, not 2615
      {"007.5", 75},
      {"214748364.7", 2147483647},
      {"440.55", std::nullopt},
      {"440.", std::nullopt},
      {".5", std::nullopt},
      {".", std::nullopt},
      {"1e2", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"4 40", std::nullopt},
      {" 440", std::nullopt},
      {"440 ", std::nullopt},
      {"440,5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {"214748364.8", std::nullopt},
      {"214748365", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseTenths(c.text), c.tenths) << '"' << c.text << '"';
  }
}

struct WholeCase {
  const char* text;
  Sign sign;
  std::optional<int> value;
};

TEST(ParseWhole, AcceptsDigitsAndAMinusOnlyWhereAllowed) {
  constexpr auto kPlain = Sign::NonNegative;
  constexpr auto kSigned = Sign::MayBeNegative;
  // The signed range is symmetrical: -2147483647 is read, but -2147483648 is refused although a
  // 32-bit int could hold it.
  const WholeCase cases[] = {
      {"0", kPlain, 0},
      {"5000", kPlain, 5000},
      {"0025", kPlain, 25},
      {"2147483647", kPlain, 2147483647},
      {"-100", kSigned, -100},
      {"-0", kSigned, 0},
      {"100", kSigned, 100},
      {"-2147483647", kSigned, -2147483647},
      {"-5", kPlain, std::nullopt},
      {"-", kSigned, std::nullopt},
      {"--5", kSigned, std::nullopt},
      {"- 5", kSigned, std::nullopt},
      {"+5", kSigned, std::nullopt},
      {"5x", kPlain, std::nullopt},
      {"1.0", kPlain, std::nullopt},
      {"", kPlain, std::nullopt},
      {" 5", kPlain, std::nullopt},
      {"2147483648", kPlain, std::nullopt},
      {"-2147483648", kSigned, std::nullopt},
      {"99999999999999999999", kPlain, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseWhole(c.text, c.sign), c.value) << '"' << c.text << '"';
  }
}

TEST(SplitAtCommas, KeepsEmptyPiecesSoThatTheyCanBeRejected) {
  using Pieces = std::vector<std::string_view>;
  // The number of pieces is the number of commas plus one, so even an empty text gives one piece.
  EXPECT_EQ(SplitAtCommas(""), Pieces{""});
  EXPECT_EQ(SplitAtCommas("440"), Pieces{"440"});
  // The extra parentheses keep the macro from taking the commas inside the braces as argument
  // separators.
  EXPECT_EQ(SplitAtCommas("0,250,500"), (Pieces{"0", "250", "500"}));
  EXPECT_EQ(SplitAtCommas("1,"), (Pieces{"1", ""}));
  EXPECT_EQ(SplitAtCommas(",,"), (Pieces{"", "", ""}));
  EXPECT_EQ(SplitAtCommas("1, 2"), (Pieces{"1", " 2"}));
}

}  // namespace
}  // namespace klangvirke::wav
