/*
 * Checks how levels and tenths become display text, and how the partial sliders drive that text
 * and the normalised coefficients. The text functions are called directly first. The parameterised
 * fixture then builds a headless form for each decimal separator, moves its sliders, and reads the
 * results back from the panel captions and form.Settings.
 */
#include <gtest/gtest.h>

#include "engine/number_text.h"
#include "support/headless_form.h"

namespace klangvirke {
namespace {

// A level counts hundredths. 7 needs a zero after the point ("0.07"), 50 drops its trailing one
// ("0.5"), and 100 has no separator at all.
TEST(LevelText, IsTheShortestDecimalOfTheLevel) {
  struct Case {
    int level;
    const char* point;
    const char* comma;
  };
  for (const Case c : {Case{100, "1", "1"}, Case{50, "0.5", "0,5"}, Case{25, "0.25", "0,25"},
                       Case{0, "0", "0"}, Case{7, "0.07", "0,07"}, Case{-37, "-0.37", "-0,37"},
                       Case{-100, "-1", "-1"}, Case{10, "0.1", "0,1"}}) {
    EXPECT_EQ(LevelText(c.level, "."), c.point) << c.level;
    EXPECT_EQ(LevelText(c.level, ","), c.comma) << c.level;
  }
}

TEST(TenthsText, HasExactlyOneDecimal) {
  EXPECT_EQ(TenthsText(4400, "."), "440.0");
  EXPECT_EQ(TenthsText(5, "."), "0.5");
  EXPECT_EQ(TenthsText(0, "."), "0.0");
  EXPECT_EQ(TenthsText(17600, ","), "1760,0");
}

TEST(TenthsText, LeavesOutAZeroDecimalWhenAsked) {
  constexpr auto kWhenNotZero = TenthsDecimal::WhenNotZero;
  EXPECT_EQ(TenthsText(4400, ".", kWhenNotZero), "440");
  EXPECT_EQ(TenthsText(2205, ",", kWhenNotZero), "220,5");
  EXPECT_EQ(TenthsText(5, ".", kWhenNotZero), "0.5");
  // The whole part of -5 tenths is 0, which carries no sign of its own, so the minus has to come
  // from the full value.
  EXPECT_EQ(TenthsText(-5, ".", kWhenNotZero), "-0.5");
  EXPECT_EQ(TenthsText(-40, ".", kWhenNotZero), "-4");
  EXPECT_EQ(TenthsText(0, ".", kWhenNotZero), "0");
}

class PartialSliders : public ::testing::TestWithParam<const char*> {
 protected:
  // Has to stay declared before form, which is bound to a member of it.
  testing::HeadlessForm window{GetParam()};
  TForm1& form = window.form;
};

TEST_P(PartialSliders, StartWithTheirLevelsShownInTheUsersNumberFormat) {
  const std::string sep = GetParam();
  const char* expected[] = {"1", "0.5", "0.3", "0.25", "0.2", "0.1", "0", "0", "0", "0", "0", "0"};
  for (int n = 1; n <= 12; ++n) {
    std::string text = expected[n - 1];
    // "1" and "0" hold no separator; in the longer texts it is the character at index 1, so "0.25"
    // becomes "0,25".
    if (text.size() > 1) {
      text.replace(1, 1, sep);
    }
    EXPECT_EQ(form.PartialPanel[n]->Caption(), text) << n;
  }
}

TEST_P(PartialSliders, LevelIsAHundredMinusThePositionAndTheCoefficientsFollow) {
  form.SB3.UserScroll(0);
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][3], 100);
  EXPECT_EQ(form.P3.Caption(), "1");
  form.SB1.UserScroll(100);
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][1], 0);
  EXPECT_EQ(form.P1.Caption(), "0");
  ToneSettings expected = form.Settings;
  NormalisePartials(expected);
  EXPECT_EQ(form.Settings.PartialCoef, expected.PartialCoef);
  // With all cosines at 0 a partial's strength is just its sine level: partial 1 fell to 0 and
  // partial 3 rose from 30 to 100, which makes 205.
  EXPECT_DOUBLE_EQ(form.Settings.CoefTotal, 0 + 50 + 100 + 25 + 20 + 10);
}

TEST_P(PartialSliders, AnUnchangedPositionRunsNothingAndCosinesAreNeverTouched) {
  form.Settings.PartialLevel[kCosineRow][2] = 33;
  form.Settings.CoefTotal = -1;  // would be recomputed by a normalisation
  form.SB2.SetPosition(form.SB2.Position());
  EXPECT_EQ(form.Settings.CoefTotal, -1);
  form.SB2.UserScroll(10);
  EXPECT_EQ(form.Settings.PartialLevel[kCosineRow][2], 33);
  EXPECT_GT(form.Settings.CoefTotal, 0);
}

// Test names may not contain punctuation, so each separator is given a word.
INSTANTIATE_TEST_SUITE_P(Separators, PartialSliders, ::testing::Values(".", ","),
                         [](const auto& row) {
                           return std::string(row.param) == "." ? "Point" : "Comma";
                         });

}  // namespace
}  // namespace klangvirke
