// The tutorial graph on the window: its frame and centre line, and the glide
// from one curve to the next in ten frames, each erased and drawn anew.
#include "engine/round_half_even.h"
#include "tutorial_window.h"

namespace klangvirke {
namespace {

using platform::DrawingOp;
using testing::TutorialWindow;
using Points = std::vector<std::pair<int, int>>;

bool ClearsTheGraph(const DrawingOp& op) {
  return op.kind == DrawingOp::Kind::Clear && op.x == 48 && op.y == 42 && op.width == 610 &&
         op.height == 180;
}

class TutorialGraph : public TutorialWindow {
 protected:
  // The polylines drawn after each clearing of the graph since op `from`.
  std::vector<Points> FramesSince(std::size_t from) const {
    std::vector<Points> frames;
    const auto& ops = window.surface.Ops();
    for (std::size_t i = from; i < ops.size(); ++i) {
      if (ClearsTheGraph(ops[i])) {
        frames.emplace_back();
      } else if (!frames.empty() && (ops[i].kind == DrawingOp::Kind::MoveTo ||
                                     ops[i].kind == DrawingOp::Kind::LineTo)) {
        frames.back().emplace_back(ops[i].x, ops[i].y);
      }
    }
    return frames;
  }

  Points Curve(int n) const {
    Points points;
    for (int i = 0; i < kTutorialCurvePoints; ++i) {
      points.emplace_back(form.Tutorial.Curves.CurveX[n][i], form.Tutorial.Curves.CurveY[n][i]);
    }
    return points;
  }

  // Clicks the choice and records the glide's frames, checking that every
  // frame also keeps the formula sequence going.
  std::vector<Points> Glide(platform::RadioButton& choice) {
    const std::size_t from = window.surface.Ops().size();
    choice.UserClick();
    for (int tick = 0; tick < 10; ++tick) {
      form.TimerFormelglid.SetEnabled(false);
      Tick();
      EXPECT_TRUE(form.TimerFormelglid.Enabled()) << "frame " << tick + 1;
    }
    EXPECT_FALSE(form.KurveGlid.Enabled());
    return FramesSince(from);
  }
};

TEST_F(TutorialGraph, OpeningDrawsTheFrameAndTheCentreLine) {
  Open();
  EXPECT_EQ(form.Tutorial.Frame.Left, 50);
  EXPECT_EQ(form.Tutorial.Frame.Right, 648);
  EXPECT_EQ(form.Tutorial.Frame.Top, 570);
  EXPECT_EQ(form.Tutorial.Frame.Bottom, 400);
  EXPECT_EQ(form.NyPanelFjern.Left(), 48);
  EXPECT_EQ(form.NyPanelFjern.Top(), 42);
  EXPECT_EQ(form.NyPanelFjern.Width(), 610);
  EXPECT_EQ(form.NyPanelFjern.Height(), 180);
  EXPECT_FALSE(form.NyPanelFjern.Visible());
  const auto& s = window.surface;
  for (const auto& [x, y] :
       Points{{38, 35}, {660, 35}, {660, 229}, {38, 229}, {38, 132}, {349, 35}}) {
    EXPECT_EQ(s.Pixel(x, y), platform::kBlack) << x << ", " << y;
  }
  EXPECT_EQ(s.Pixel(37, 35), platform::kButtonFace);
  EXPECT_EQ(s.Pixel(661, 229), platform::kButtonFace);
  // A line leaves out its end point: the centre line ends at 648.
  for (int x = 50; x < 648; ++x) {
    ASSERT_EQ(s.Pixel(x, 132), platform::kBlack) << x;
  }
  EXPECT_EQ(s.Ops().back().kind, DrawingOp::Kind::LineTo);
  EXPECT_EQ(std::make_pair(s.Ops().back().x, s.Ops().back().y), std::make_pair(648, 132));
  EXPECT_EQ(s.Pixel(49, 132), platform::kButtonFace);
  EXPECT_EQ(s.Pixel(649, 132), platform::kButtonFace);
  EXPECT_EQ(s.Pixel(300, 131), platform::kButtonFace);
  EXPECT_EQ(s.Pixel(300, 133), platform::kButtonFace);
}

TEST_F(TutorialGraph, TheFirstGlideRunsFromTheCentreLineToTheCurveInTenFrames) {
  Open();
  const std::vector<Points> frames = Glide(form.RbSNej);
  ASSERT_EQ(frames.size(), 10u);
  for (const Points& frame : frames) {
    ASSERT_EQ(frame.size(), 401u);
  }
  // Halfway, point 10 stands between row 132 and curve 1's row 51.
  EXPECT_EQ(frames[4][10], std::make_pair(65, 92));  // 91.5 rounds to 92
  EXPECT_EQ(frames[0][10], std::make_pair(65, 124));
  EXPECT_EQ(frames[9], Curve(1));
  EXPECT_EQ(frames[9][10], std::make_pair(65, 51));
  // The centre line is gone, the curve stands, the frame was never erased.
  EXPECT_EQ(window.surface.Pixel(65, 132), platform::kButtonFace);
  EXPECT_EQ(window.surface.Pixel(65, 51), platform::kBlack);
  EXPECT_EQ(window.surface.Pixel(38, 35), platform::kBlack);
  EXPECT_EQ(window.surface.Pixel(660, 229), platform::kBlack);
}

TEST_F(TutorialGraph, AGlideIntoVibratoSlidesThePointsSideways) {
  Open();
  form.CheckboxLyd.UserClick();
  Choose(form.RbSNej);
  const std::vector<Points> frames = Glide(form.RbSIVJa);
  ASSERT_EQ(frames.size(), 10u);
  EXPECT_EQ(frames[4][50].first, 128);  // halfway between columns 125 and 132
  EXPECT_EQ(frames[9], Curve(5));
  EXPECT_EQ(frames[9][50].first, 132);
}

// A choice while a glide runs glides its ten frames afresh, from the curve
// chosen before, wherever the running glide has got to.
TEST_F(TutorialGraph, AChoiceDuringAGlideGlidesItsTenFramesAfresh) {
  Open();
  form.CheckboxLyd.UserClick();
  form.RbSNej.UserClick();
  for (int tick = 0; tick < 4; ++tick) {
    Tick();
  }
  ASSERT_TRUE(form.KurveGlid.Enabled());
  const std::vector<Points> frames = Glide(form.RbSJa);
  EXPECT_EQ(form.Tutorial.PrevCurve, 1);
  ASSERT_EQ(frames.size(), 10u);
  const int y1 = form.Tutorial.Curves.CurveY[1][10];
  const int y2 = form.Tutorial.Curves.CurveY[2][10];
  EXPECT_EQ(frames[0][10].second, RoundHalfEven(0.9 * y1 + 0.1 * y2));
  EXPECT_EQ(frames[9], Curve(2));
}

// A glide tick that comes after closing ends the glide without drawing over
// the main screen, and lets the formula sequence go on to its tone.
TEST_F(TutorialGraph, TheGlideAfterClosingStopsWithoutDrawing) {
  Open();
  form.RbSNej.UserClick();
  Tick();
  Tick();
  Tick();
  form.BtTilbage.UserClick();
  const std::size_t from = window.surface.Ops().size();
  form.TimerFormelglid.SetEnabled(false);
  Tick();
  EXPECT_FALSE(form.KurveGlid.Enabled());
  EXPECT_TRUE(form.TimerFormelglid.Enabled());
  EXPECT_EQ(FramesSince(from).size(), 0u);
  Tick();
  EXPECT_EQ(FramesSince(from).size(), 0u);
}

}  // namespace
}  // namespace klangvirke

namespace klangvirke {
namespace {

// Opening the tutorial while the main screen's curves are still being
// redrawn leaves their red pen set; the glide draws thin and black anyway.
TEST(TutorialGlidePen, IsBlackAndThinEvenRightAfterACurvePlot) {
  testing::HeadlessForm window;
  window.form.BtVisFormler.UserClick();  // the start-up redraw is still pending
  window.clock.Advance(100);
  window.form.RbSJa.UserClick();
  const std::size_t before = window.surface.Ops().size();
  window.clock.Advance(100);  // the first step of the glide
  const auto& ops = window.surface.Ops();
  platform::DrawingOp lastPen{platform::DrawingOp::Kind::Pen, platform::kRed, 3, 0, 0, 0};
  int glideLines = 0;
  for (std::size_t i = before; i < ops.size(); ++i) {
    if (ops[i].kind == platform::DrawingOp::Kind::Pen) {
      lastPen = ops[i];
    } else if (ops[i].kind == platform::DrawingOp::Kind::LineTo && ops[i].y < 240) {
      ++glideLines;
      EXPECT_EQ(lastPen.color, platform::kBlack);
      EXPECT_EQ(lastPen.width, 1);
    }
  }
  EXPECT_GT(glideLines, 100);
}

}  // namespace
}  // namespace klangvirke
