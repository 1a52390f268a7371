// Where the playhead stands: over both curves at the part of the sound
// played (the volume curve by tone 1's own length), over the tutorial's
// graph while the tutorial shows.
#include "app/playhead.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/headless_form.h"

namespace klangvirke {
namespace {

TEST(PlayheadLines, StandOverBothCurvesAtThePartPlayed) {
  testing::HeadlessForm window;
  const TForm1& form = window.form;
  const int height = form.Form1.Height();
  const PlotFrame& envelope = form.EnvelopeEditor.State.EnvelopeFrame;
  const PlotFrame& vibrato = form.VibratoEditor.State.VibratoFrame;
  const long total = 55125;  // 2500 ms at 22050: one tone, as long as the sound
  const auto at = [](const PlotFrame& frame, long taken, long all) {
    return frame.Left +
           static_cast<int>(std::lround(static_cast<double>(taken) / static_cast<double>(all) *
                                        (frame.Right - frame.Left)));
  };
  for (const long taken : {0L, total / 4, total / 2, total - 100, total}) {
    SCOPED_TRACE(taken);
    const auto lines = PlayheadLines(form, taken, total);
    ASSERT_EQ(lines.size(), 2u);
    const int x = at(envelope, taken, total);
    EXPECT_EQ(lines[0], QLine(x, height - envelope.Top, x, height - envelope.Bottom));
    EXPECT_EQ(lines[1].x1(), at(vibrato, taken, total));
    EXPECT_EQ(lines[1],
              QLine(lines[1].x1(), height - vibrato.Top, lines[1].x1(), height - vibrato.Bottom));
  }
  EXPECT_EQ(PlayheadLines(form, total / 2, total)[0].x1(), (envelope.Left + envelope.Right) / 2);
  EXPECT_TRUE(PlayheadLines(form, 0, 0).empty());
}

TEST(PlayheadLines, TheVolumeCurveFollowsToneOneAndTheVibratoTheWholeSound) {
  testing::HeadlessForm window;
  TForm1& form = window.form;
  form.RBToToner.UserClick();
  form.SetToneStart(2, 2500);  // tone 2 after tone 1: the sound lasts twice as long
  const long toneSamples = form.Settings.ToneLength * form.Settings.SampleRate / 1000;
  const PlotFrame& envelope = form.EnvelopeEditor.State.EnvelopeFrame;
  const PlotFrame& vibrato = form.VibratoEditor.State.VibratoFrame;
  const auto lines = PlayheadLines(form, toneSamples, 2 * toneSamples);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].x1(), envelope.Right);
  EXPECT_EQ(lines[1].x1(), (vibrato.Left + vibrato.Right) / 2);
  // Past tone 1's end, the volume curve's playhead waits at its end.
  EXPECT_EQ(PlayheadLines(form, 2 * toneSamples, 2 * toneSamples)[0].x1(), envelope.Right);
}

TEST(PlayheadLines, StandOverTheTutorialsGraphWhileItShows) {
  testing::HeadlessForm window;
  TForm1& form = window.form;
  form.BtVisFormler.UserClick();
  window.clock.Advance(3000);
  ASSERT_TRUE(form.BtTilbage.Visible());
  const PlotFrame& frame = form.Tutorial.Frame;
  const auto lines = PlayheadLines(form, 100, 400);
  ASSERT_EQ(lines.size(), 1u);
  const int x = frame.Left + static_cast<int>(0.25 * (frame.Right - frame.Left) + 0.5);
  EXPECT_EQ(lines[0],
            QLine(x, form.Form1.Height() - frame.Top, x, form.Form1.Height() - frame.Bottom));
}

}  // namespace
}  // namespace klangvirke
