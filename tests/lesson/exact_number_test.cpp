/*
 * Checks that ScaledWhole turns a number's text into that number times a power of ten, exactly, or
 * gives nothing. One table of cases runs through a single parameterised test.
 */
#include "lesson/exact_number.h"

#include <gtest/gtest.h>

namespace klangvirke::lesson {
namespace {

struct NumberCase {
  const char* text;
  int decimals;
  std::optional<std::int64_t> expected;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" with " << c.decimals << " decimals";
}

class ScaledWholeCase : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ScaledWholeCase, IsExact) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(ScaledWhole(c.text, c.decimals), c.expected) << c.text << " x 10^" << c.decimals;
}

// "44.05E1" with one decimal is 440.5 x 10 = 4405, while "440.55" would be 4405.5 and gives
// nullopt. 1e14 is taken and 1e15 is not, though it would fit in 64 bits. A huge exponent is
// refused in both directions, unless the digits are all zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaledWholeCase,
    ::testing::Values(
        NumberCase{"440", 1, 4400}, NumberCase{"440.5", 1, 4405}, NumberCase{"440.50", 1, 4405},
        NumberCase{"4405e-1", 1, 4405}, NumberCase{"44.05E1", 1, 4405}, NumberCase{"0.0", 1, 0},
        NumberCase{"-0", 0, 0}, NumberCase{"-100", 0, -100}, NumberCase{"22050.0", 0, 22050},
        NumberCase{"2.205e4", 0, 22050}, NumberCase{"440.55", 1, std::nullopt},
        NumberCase{"2.5", 0, std::nullopt}, NumberCase{"1e-1", 0, std::nullopt},
        NumberCase{"0.1e1", 0, 1}, NumberCase{"1e15", 0, std::nullopt},
        NumberCase{"1e14", 0, 100000000000000}, NumberCase{"1e999999999999", 0, std::nullopt},
        NumberCase{"1e-999999999999", 0, std::nullopt}, NumberCase{"0e999999999999", 0, 0},
        NumberCase{"123456789012345678", 0, std::nullopt}),
    [](const ::testing::TestParamInfo<NumberCase>& p) { return "Case" + std::to_string(p.index); });

}  // namespace
}  // namespace klangvirke::lesson
