// The envelope and vibrato editors: stepping the curves, drawing them where
// they belong, and the timer that redraws both after a request.
#include <gtest/gtest.h>

#include <vector>

#include "support/headless_form.h"

namespace klangvirke {
namespace {

using platform::DrawingOp;

// Each test gets a new window with a clock it advances by hand, and LastCurve reads curves out of
// the surface's recorded drawing ops. In both plots value 1 lies on row 412 and value 0 on row
// 467; the envelope runs from column 44 to 154 and the damping from 259 to 369.
class CurveEditors : public ::testing::Test {
 protected:
  testing::HeadlessForm window;
  // Must stay below window: members are initialised in order of declaration, and this one refers
  // into it.
  TForm1& form = window.form;

  // The points of the last red polyline drawn since op number `from`.
  std::vector<std::pair<int, int>> LastCurve(std::size_t from = 0) const {
    std::vector<std::pair<int, int>> points;
    // Nothing is collected until a red pen is chosen at or after `from`. A pen of another colour
    // ends the collecting, and a new red pen drops the earlier points, so only the last red curve
    // is left.
    bool red = false;
    const auto& ops = window.surface.Ops();
    for (std::size_t i = from; i < ops.size(); ++i) {
      const DrawingOp& op = ops[i];
      if (op.kind == DrawingOp::Kind::Pen) {
        red = op.color == platform::kRed;
        if (red) {
          points.clear();
        }
      } else if (red && op.kind != DrawingOp::Kind::Clear) {
        points.emplace_back(op.x, op.y);
      }
    }
    return points;
  }
  // The redraw timer stops at its third tick, 60 ms after a request, so 100 ms leaves no redraw
  // pending.
  void Settle() { window.clock.Advance(100); }
};

TEST_F(CurveEditors, StartUpDrawsBothCurvesAndLabelsTheVibratoCurveZero) {
  Settle();
  EXPECT_EQ(form.LbIndhyldKurveNr.Caption(), "Kurve nr 1");
  EXPECT_EQ(form.LbVibratoKurveNr.Caption(), "Kurve nr 0");
  EXPECT_FALSE(form.TimerOpdaterIndhyld.Enabled());
  // Envelope curve 1 flat at value 1, damping flat at 0 (no vibrato).
  EXPECT_EQ(window.surface.Pixel(100, 412), platform::kRed);
  EXPECT_EQ(window.surface.Pixel(300, 467), platform::kRed);
  // The button face colour here shows that the damping is not also drawn at value 1.
  EXPECT_EQ(window.surface.Pixel(300, 412), platform::kButtonFace);
  EXPECT_EQ(window.surface.Pixel(44, 430), platform::kBlack);  // the vertical axis
}

TEST_F(CurveEditors, FlatEnvelopeIsAStraightLineFiftyFivePixelsAboveTheAxis) {
  Settle();
  form.GbLyd.UserClick();  // a click on the empty part of a group box redraws
  // Counted after the click and before the clock moves, so only the next tick's ops are read. The
  // first tick draws the envelope and the second the damping.
  const std::size_t before = window.surface.Ops().size();
  window.clock.Advance(20);
  const auto points = LastCurve(before);
  ASSERT_EQ(points.size(), 101u);
  EXPECT_EQ(points.front(), std::make_pair(44, 412));
  EXPECT_EQ(points.back(), std::make_pair(154, 412));
  for (const auto& p : points) {
    EXPECT_EQ(p.second, 412);
  }
}

TEST_F(CurveEditors, TenPressesWalkTheEnvelopeThroughAllCurvesAndBack) {
  Settle();
  // The window starts on curve 1, so the first press gives 2 and the tenth wraps from 10 to 1.
  for (int expected : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}) {
    const std::size_t before = window.surface.Ops().size();
    form.BtnSkiftBaereFunkMBesked.UserClick();
    EXPECT_EQ(form.Settings.VolCurveNo, expected);
    EXPECT_EQ(form.LbIndhyldKurveNr.Caption(), "Kurve nr " + std::to_string(expected));
    // The clock has not moved since the press: the button draws the new curve at once, without
    // waiting for the timer.
    const auto points = LastCurve(before);
    ASSERT_EQ(points.size(), 101u) << expected;
    if (expected == 5) {  // the triangle peaks in the middle, ends on the axis
      // The 101 points span 110 columns, 1.1 for each step, so point 50 stands at 44 + 55 = 99,
      // and its value 1 at 467 - 55 = 412.
      EXPECT_EQ(points[50], std::make_pair(99, 412));
      EXPECT_EQ(points.front(), std::make_pair(44, 467));
      EXPECT_EQ(points.back(), std::make_pair(154, 467));
    }
  }
  EXPECT_EQ(form.LHelp1.Caption(), "INDHYLDNING:");
  EXPECT_EQ(form.Help.LastTopic, 61);
}

TEST_F(CurveEditors, TheOldCurveIsGoneBeforeTheNewOneIsDrawn) {
  Settle();
  EXPECT_EQ(window.surface.Pixel(100, 412), platform::kRed);
  for (int press = 0; press < 5; ++press) {  // to curve 6, a decay
    form.BtnSkiftBaereFunkMBesked.UserClick();
  }
  // The flat curve 1 crossed this pixel, while the decay has left row 412 by column 150, so red
  // here would be a remnant of the old curve.
  EXPECT_EQ(window.surface.Pixel(150, 412), platform::kButtonFace);
  EXPECT_EQ(window.surface.Pixel(44, 412), platform::kRed);  // the decay starts at 1
}

TEST_F(CurveEditors, TwoRequestsTenMillisecondsApartGiveOneRedraw) {
  Settle();
  form.BtOpdaterIndhyldningClick();
  window.clock.Advance(10);
  form.BtOpdaterIndhyldningClick();
  std::vector<int> steps;
  for (int ms = 0; ms < 80; ms += 10) {
    window.clock.Advance(10);
    // The samples fall 20, 30 and so on to 90 ms after the first request, with -1 for a stopped
    // timer. Had the second request restarted the timer, its ticks would come at 30, 50 and 70 ms
    // and the list would differ.
    steps.push_back(form.TimerOpdaterIndhyld.Enabled() ? form.EnvelopeEditor.State.RedrawStep : -1);
  }
  // The timer keeps its rhythm: ticks at 20, 40, 60 ms after the first request.
  EXPECT_EQ(steps, (std::vector<int>{1, 1, 2, 2, -1, -1, -1, -1}));
  EXPECT_EQ(form.Form1.Focused(), &form.Button1);
}

TEST_F(CurveEditors, SteppingTheDampingWithoutVibratoShowsTheMessageAndChangesNothing) {
  Settle();
  // Depth and rate are both 0 at the start, so the press is refused. The stored number stays 1
  // although the label says 0.
  form.BtnSkiftVibratoFunk.UserClick();
  ASSERT_EQ(window.messages.Shown().size(), 1u);
  EXPECT_EQ(window.messages.Shown()[0],
            "Du skal vælge en Vibratodybde og en Vibratofrekvens større end 0 inden du kan forme "
            "udviklingen af din vibrato.");
  EXPECT_EQ(form.Settings.VibCurveNo, 1);
}

TEST_F(CurveEditors, WithVibratoTheDampingStepsAndTheLabelFollows) {
  // The depth bar counts tenths, so 14 is shown as 1.4 Hz; the rate bar counts whole Hz.
  form.SBVibratoDybde.UserScroll(14);
  form.SBVibratoFrekvens.UserScroll(7);
  Settle();
  EXPECT_EQ(form.LabelVibratodybde.Caption(), "1.4 Hz");
  EXPECT_EQ(form.LabelVibratofrekvens.Caption(), "7 Hz");
  EXPECT_EQ(form.LbVibratoKurveNr.Caption(), "Kurve nr 1");
  // Set directly, so that a single press shows the wrap from 10 to 1.
  form.Settings.VibCurveNo = 10;
  const std::size_t before = window.surface.Ops().size();
  form.BtnSkiftVibratoFunk.UserClick();
  EXPECT_EQ(form.Settings.VibCurveNo, 1);
  EXPECT_EQ(form.LbVibratoKurveNr.Caption(), "Kurve nr 1");
  const auto points = LastCurve(before);
  ASSERT_EQ(points.size(), 101u);
  EXPECT_EQ(points.front(), std::make_pair(259, 412));
  EXPECT_EQ(points.back(), std::make_pair(369, 412));
  EXPECT_TRUE(window.messages.Shown().empty());
}

TEST_F(CurveEditors, ARateOfZeroFlattensTheDampingButKeepsItsNumber) {
  form.SBVibratoDybde.UserScroll(14);
  form.SBVibratoFrekvens.UserScroll(7);
  Settle();
  form.BtnSkiftVibratoFunk.UserClick();
  form.BtnSkiftVibratoFunk.UserClick();  // curve 3
  Settle();
  form.SBVibratoFrekvens.UserScroll(0);
  window.clock.Advance(20);
  EXPECT_EQ(form.LbVibratoKurveNr.Caption(), "Kurve nr 0");
  // The envelope's tick has passed by now; counting from here leaves the second tick, which draws
  // the damping.
  const std::size_t before = window.surface.Ops().size();
  window.clock.Advance(20);
  const auto points = LastCurve(before);
  ASSERT_EQ(points.size(), 101u);
  EXPECT_EQ(points[50].second, 467);  // flat on the time axis
  EXPECT_EQ(form.Settings.VibCurveNo, 3);
  // The curve number outlives the zero rate, so raising the rate brings curve 3 back without a
  // press.
  form.SBVibratoFrekvens.UserScroll(7);
  Settle();
  EXPECT_EQ(form.LbVibratoKurveNr.Caption(), "Kurve nr 3");
}

TEST(CurveEditorsInADanishWindow, ShowTheDepthWithAComma) {
  testing::HeadlessForm window(",");
  window.form.SBVibratoDybde.UserScroll(14);
  EXPECT_EQ(window.form.LabelVibratodybde.Caption(), "1,4 Hz");
}

}  // namespace
}  // namespace klangvirke
