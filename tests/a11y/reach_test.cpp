// Which control a click lands on and what the mouse can reach, on a small
// window of its own.
#include "platform/reach.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/headless/keyboard.h"
#include "tests/support/headless_form.h"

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
class MouseReach : public ::testing::Test {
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

// Where the centre is covered, the first point that shows, row by row and
// left to right.
TEST(MouseReachCoveredCentre, TheFirstPointThatShowsIsTaken) {
  Window window{"W"};
  window.SetBounds(0, 0, 100 + 2 * Window::kFrame, 100 + 2 * Window::kFrame + Window::kCaptionBar);
  PushButton wide{"Wide", &window};
  Panel middle{"Middle", &window};
  PushButton right{"Right", &window};
  Panel left{"Left", &window};
  wide.SetBounds(0, 80, 40, 10);
  middle.SetBounds(10, 80, 20, 10);
  right.SetBounds(50, 60, 40, 40);
  left.SetBounds(50, 60, 30, 40);
  const struct {
    const Control* control;
    ClientPoint expected;
  } cases[] = {{&wide, {0, 80}}, {&right, {80, 60}}};
  for (const auto& c : cases) {
    const auto point = ReachablePoint(window, *c.control);
    ASSERT_TRUE(point) << c.control->Name();
    EXPECT_EQ(point->x, c.expected.x) << c.control->Name();
    EXPECT_EQ(point->y, c.expected.y) << c.control->Name();
  }
  right.SetBounds(50, 60, 30, 40);  // now wholly beneath left
  EXPECT_FALSE(ReachablePoint(window, right));
}

void AllControls(const Control& container, std::vector<const Control*>& out) {
  for (const Control* child : container.Children()) {
    out.push_back(child);
    AllControls(*child, out);
  }
}

// Every control of the real window, in screens where much lies over much:
// a point is found exactly when some pixel of the client area shows the
// control (a scan of every pixel), and a click there lands on it.
class WindowReach : public ::testing::TestWithParam<const char*> {
 protected:
  // What a click lands on, over every pixel of the client area.
  std::set<const Control*> Shown() const {
    std::set<const Control*> shown;
    const Window& w = form.Form1;
    for (int y = 0; y < w.ClientHeight(); ++y) {
      for (int x = 0; x < w.ClientWidth(); ++x) {
        shown.insert(ControlAt(w, {x, y}));
      }
    }
    return shown;
  }

  void Press(Control& control) {
    ASSERT_TRUE(form.Form1.SetFocus(&control)) << control.Name();
    keys.Press(Key::Space);
  }

  klangvirke::testing::HeadlessForm headless;
  TForm1& form = headless.form;
  Keyboard keys{form.Form1};
};

TEST_P(WindowReach, APointIsFoundWhereverAPixelShowsTheControl) {
  const std::string screen = GetParam();
  if (screen == "extended") {
    Press(form.Button2);
  } else if (screen == "formulas") {
    Press(form.BtVisFormler);
  }
  std::vector<const Control*> controls;
  AllControls(form.Form1, controls);
  const std::set<const Control*> shown = Shown();
  int reached = 0;
  for (const Control* control : controls) {
    const auto point = ReachablePoint(form.Form1, *control);
    EXPECT_EQ(point.has_value(), shown.contains(control)) << control->Name();
    if (point) {
      EXPECT_EQ(ControlAt(form.Form1, *point), control) << control->Name();
      ++reached;
    }
  }
  EXPECT_GT(reached, 10);
  EXPECT_LT(reached, static_cast<int>(controls.size()));
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowReach, ::testing::Values("start", "extended", "formulas"));

}  // namespace
}  // namespace klangvirke::platform
