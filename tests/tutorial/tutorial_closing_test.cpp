// Closing the tutorial while its glide or formula sequence still runs: the
// sequence goes on to its example tone, but nothing of the tutorial reaches
// the main screen, and the main screen's plots and labels show the curve
// numbers the late tone leaves for LYD.
#include "platform/reach.h"
#include "tutorial_window.h"

namespace klangvirke {
namespace {

using testing::HeadlessForm;
using testing::TutorialWindow;

// The eraser of the envelope plot covers the whole plot.
constexpr int kEnvelopeLeft = 32, kEnvelopeTop = 384, kEnvelopeWidth = 161, kEnvelopeHeight = 121;

int DifferingPixels(const platform::RecordingSurface& got, const platform::RecordingSurface& want,
                    int left, int top, int width, int height) {
  int count = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      count += got.Pixel(x, y) != want.Pixel(x, y) ? 1 : 0;
    }
  }
  return count;
}

class ClosingDuringSequence : public TutorialWindow {
 protected:
  void SetUp() override { Open(); }

  // The user presses "Tilbage"; then every pending step runs, and the
  // redraw the late tone asks for.
  void CloseAndWait() {
    form.BtTilbage.UserClick();
    Settle();
    window.clock.Advance(100);
  }
};

// "Sinus-tone", then "Tilbage" while the curve still glides: the glide stops
// without a frame over the main screen, the formula pieces stay hidden, the
// tone still sounds, and the window looks as a fresh start's does (the
// sine's tone leaves curves 1 and 1, the start's numbers).
TEST_F(ClosingDuringSequence, DuringTheGlideNothingOfTheTutorialStaysOnTheMainScreen) {
  form.RbSNej.UserClick();
  window.clock.Advance(250);  // two frames of the glide
  const std::size_t played = window.sound.Played().size();
  CloseAndWait();
  EXPECT_EQ(window.sound.Played().size(), played + 1) << "the example tone";
  EXPECT_EQ(ShownPieces(), std::set<int>{});
  EXPECT_FALSE(form.LabelHVOR.Visible());
  const platform::Control* const uncovered[] = {&form.SBVibratoDybde, &form.LabelVibratodybde,
                                                &form.BtVisFormler, &form.BtReset};
  for (const platform::Control* c : uncovered) {
    EXPECT_TRUE(platform::MouseReaches(form.Form1, *c)) << c->Name();
  }
  HeadlessForm fresh;
  fresh.clock.Advance(100);
  EXPECT_EQ(DifferingPixels(window.surface, fresh.surface, 0, 0, fresh.surface.RasterWidth(),
                            fresh.surface.RasterHeight()),
            0);
}

// "MED indhyldning" (formula 3, whose tone uses envelope 4), then "Tilbage"
// before the tone: the tone comes after the closing redraw, and the plot and
// label then show curve 4, the curve LYD plays from now on.
TEST_F(ClosingDuringSequence, TheLateTonesCurveNumbersAreShown) {
  Choose(form.RbSNej);
  form.RbSIJa.UserClick();
  Tick();
  Tick();
  CloseAndWait();
  EXPECT_EQ(form.Settings.VolCurveNo, 4);
  EXPECT_EQ(form.Settings.VibCurveNo, 1);
  EXPECT_EQ(form.LbIndhyldKurveNr.Caption(), "Kurve nr 4");
  EXPECT_EQ(form.LbVibratoKurveNr.Caption(), "Kurve nr 0");  // no vibrato

  HeadlessForm stepped;  // the user steps the envelope to curve 4 by hand
  stepped.clock.Advance(100);
  for (int press = 0; press < 3; ++press) {
    stepped.form.BtnSkiftBaereFunkMBesked.UserClick();
  }
  ASSERT_EQ(stepped.form.Settings.VolCurveNo, 4);
  EXPECT_EQ(DifferingPixels(window.surface, stepped.surface, kEnvelopeLeft, kEnvelopeTop,
                            kEnvelopeWidth, kEnvelopeHeight),
            0)
      << "the envelope plot shows curve 4";
}

// Opened again before the late tone, the tutorial's own closing redraw
// shows the numbers; the tone itself asks for no redraw over the tutorial.
TEST_F(ClosingDuringSequence, AToneWhileTheTutorialIsOpenAgainDrawsNothingOnIt) {
  Choose(form.RbSNej);
  form.RbSIJa.UserClick();
  Tick();
  form.BtTilbage.UserClick();
  form.BtVisFormler.UserClick();
  Settle();
  window.clock.Advance(100);
  EXPECT_FALSE(form.TimerOpdaterIndhyld.Enabled());
  form.BtTilbage.UserClick();
  window.clock.Advance(100);
  EXPECT_EQ(form.LbIndhyldKurveNr.Caption(),
            "Kurve nr " + std::to_string(form.Settings.VolCurveNo));
}

}  // namespace
}  // namespace klangvirke
