// Which control a click lands on and what the mouse can reach, on a small
// window of its own.
#include "platform/reach.h"

#include <gtest/gtest.h>

#include "platform/controls.h"

namespace klangvirke::platform {
namespace {

// A 100 x 100 client area holding:
//   group (10,10 60x60) with inner (5,5 20x20) and sticking (50,50 20x20),
//   which reaches out of the group by 10 pixels each way;
//   under (75,10 20x10), covered exactly by over, created later;
//   half (75,30 20x10), its left half covered by cover;
//   label (75,50 20x10) lying over button, which is created earlier;
//   outside (95,90 20x20), mostly past the client area's corner;
//   gone (75,70 10x10), outside the client area entirely at (120,70).
class MouseReach : public testing::Test {
 protected:
  void SetUp() override {
    window.SetBounds(0, 0, 100 + 2 * Window::kFrame,
                     100 + 2 * Window::kFrame + Window::kCaptionBar);
    group.SetBounds(10, 10, 60, 60);
    inner.SetBounds(5, 5, 20, 20);
    sticking.SetBounds(50, 50, 20, 20);
    under.SetBounds(75, 10, 20, 10);
    over.SetBounds(75, 10, 20, 10);
    half.SetBounds(75, 30, 20, 10);
    cover.SetBounds(75, 30, 10, 10);
    button.SetBounds(75, 50, 20, 10);
    label.SetBounds(75, 50, 20, 10);
    outside.SetBounds(95, 90, 20, 20);
    gone.SetBounds(120, 70, 10, 10);
  }

  Window window{"W"};
  GroupBox group{"Group", &window};
  PushButton inner{"Inner", &group};
  PushButton sticking{"Sticking", &group};
  PushButton under{"Under", &window};
  PushButton over{"Over", &window};
  PushButton half{"Half", &window};
  Panel cover{"Cover", &window};
  PushButton button{"Button", &window};
  Label label{"Label", &window};
  PushButton outside{"Outside", &window};
  PushButton gone{"Gone", &window};
};

TEST_F(MouseReach, AClickLandsOnTheTopmostControlThere) {
  const struct {
    ClientPoint point;
    const Control* expected;
  } cases[] = {
      {{0, 0}, &window},  {{12, 12}, &group},    {{15, 15}, &inner},  {{34, 34}, &inner},
      {{35, 35}, &group}, {{65, 65}, &sticking}, {{72, 72}, &window}, {{80, 15}, &over},
      {{80, 35}, &cover}, {{90, 35}, &half},     {{80, 55}, &button}, {{99, 99}, &outside},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ControlAt(window, c.point), c.expected) << c.point.x << ", " << c.point.y;
  }
  EXPECT_EQ(ControlAt(window, {100, 50}), nullptr);
  EXPECT_EQ(ControlAt(window, {-1, 50}), nullptr);
}

TEST_F(MouseReach, HiddenControlsLetTheClickThrough) {
  over.SetVisible(false);
  EXPECT_EQ(ControlAt(window, {80, 15}), &under);
  group.SetVisible(false);
  EXPECT_EQ(ControlAt(window, {15, 15}), &window);
}

TEST_F(MouseReach, AnUncoveredCentreIsWhereTheClickGoes) {
  const auto point = ReachablePoint(window, inner);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->x, 25);
  EXPECT_EQ(point->y, 25);
}

TEST_F(MouseReach, APartlyCoveredControlIsReachedWhereItShows) {
  const auto point = ReachablePoint(window, half);
  ASSERT_TRUE(point);
  EXPECT_EQ(ControlAt(window, *point), &half);
  EXPECT_GE(point->x, 85);

  const auto corner = ReachablePoint(window, outside);
  ASSERT_TRUE(corner);
  EXPECT_GE(corner->x, 95);
  EXPECT_GE(corner->y, 90);

  // Only the part inside its group shows.
  const auto clipped = ReachablePoint(window, sticking);
  ASSERT_TRUE(clipped);
  EXPECT_LT(clipped->x, 70);
  EXPECT_LT(clipped->y, 70);
}

TEST_F(MouseReach, CoveredHiddenOrFarAwayControlsCannotBeReached) {
  EXPECT_FALSE(ReachablePoint(window, under));
  EXPECT_FALSE(ReachablePoint(window, label));  // labels lie beneath buttons
  EXPECT_FALSE(ReachablePoint(window, gone));
  inner.SetVisible(false);
  EXPECT_FALSE(ReachablePoint(window, inner));
  EXPECT_TRUE(ReachablePoint(window, window));
  EXPECT_FALSE(MouseReaches(window, under));
  EXPECT_TRUE(MouseReaches(window, half));
}

TEST_F(MouseReach, ADisabledControlStillCoversWhatLiesBeneath) {
  over.SetEnabled(false);
  EXPECT_EQ(ControlAt(window, {80, 15}), &over);
  EXPECT_FALSE(ReachablePoint(window, under));
}

}  // namespace
}  // namespace klangvirke::platform
