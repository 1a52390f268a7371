// A scroll bar's number as a screen reader reads and sets it, in the units
// the window shows, on bars of their own and on the window's sliders.
#include "platform/accessible_value.h"
#include "tests/support/param_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/headless_form.h"

namespace klangvirke::platform {
namespace {

struct ScaleCase {
  ValueScale scale;
  int min;
  int max;
  int position;
  double number;
  double minimum;
  double maximum;
  double step;  // of a small change of 1
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << "position " << c.position << " of " << c.min << ".." << c.max << " reads " << c.number;
}

class Scales : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scales, MapPositionRangeAndStep) {
  const ScaleCase& c = GetParam();
  Window window{"W"};
  ScrollBar bar{"Bar", &window, true};
  bar.SetRange(c.min, c.max);
  bar.SetScale(c.scale);
  bar.SetPosition(c.position);
  EXPECT_EQ(AccessibleNumber(bar), c.number);
  EXPECT_EQ(AccessibleMinimum(bar), c.minimum);
  EXPECT_EQ(AccessibleMaximum(bar), c.maximum);
  EXPECT_EQ(AccessibleStep(bar), c.step);
  // Setting the number it reads puts the bar where it is.
  bar.UserScroll(c.min);
  UserSetAccessibleNumber(bar, c.number);
  EXPECT_EQ(bar.Position(), c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, Scales,
    ::testing::Values(ScaleCase{{0, 1}, 1, 100, 42, 42, 1, 100, 1},
                      ScaleCase{{0, 0.1}, 0, 17600, 4400, 440, 0, 1760, 0.1},
                      ScaleCase{{0, 0.1}, 0, 17600, 2205, 220.5, 0, 1760, 0.1},
                      // upside down, in hundredths: position 70 is the level 0.3
                      ScaleCase{{1, -0.01}, 0, 100, 70, 0.3, 0, 1, 0.01},
                      ScaleCase{{0, -0.01}, -100, 100, 50, -0.5, -1, 1, 0.01}),
    [](const auto& row) {
      return CaseName("Position" + std::to_string(row.param.position), row.index);
    });

TEST(AccessibleValue, SettingGoesToTheNearestPositionWithinTheBar) {
  Window window{"W"};
  ScrollBar bar{"Bar", &window, false};
  bar.SetRange(0, 17600);
  bar.SetScale({0, 0.1});
  UserSetAccessibleNumber(bar, 220.54);
  EXPECT_EQ(bar.Position(), 2205);
  UserSetAccessibleNumber(bar, 1e12);
  EXPECT_EQ(bar.Position(), 17600);
  UserSetAccessibleNumber(bar, -3);
  EXPECT_EQ(bar.Position(), 0);
  UserSetAccessibleNumber(bar, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(bar.Position(), 0);
  // A bar that takes no input takes no number and no step.
  bar.SetEnabled(false);
  UserSetAccessibleNumber(bar, 100);
  UserStepAccessibleNumber(bar, true);
  EXPECT_EQ(bar.Position(), 0);
}

TEST(AccessibleValue, SteppingUpRaisesTheNumberAsAnArrowKeyDoes) {
  testing::HeadlessForm window{"."};
  TForm1& form = window.form;
  UserStepAccessibleNumber(form.SB3, true);  // an upside-down bar: position down
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][3], 31);
  UserStepAccessibleNumber(form.SBToneEn, false);
  EXPECT_EQ(form.Settings.ToneFreq[1], 4399);
  EXPECT_EQ(AccessibleNumber(form.SBToneEn), 439.9);
  // Every slider of the window reads the number its value panel shows.
  form.Button2Click();
  form.SbSinCos23.UserScroll(-45);
  EXPECT_EQ(AccessibleNumber(form.SbSinCos23), 0.45);
  EXPECT_EQ(form.PSinCos23.Caption(), "0.45");
  form.SBVibratoDybde.UserScroll(25);
  EXPECT_EQ(AccessibleNumber(form.SBVibratoDybde), 2.5);
  EXPECT_EQ(AccessibleNumber(form.SBVibratoFrekvens), 0);
}

}  // namespace
}  // namespace klangvirke::platform
