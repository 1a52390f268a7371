// Reset while a timed sequence is on its way: a preset's or example's
// sequence, the LYD sequence they start, or the tutorial's glide. After the
// Reset the window must be, shown and heard, what a fresh start leaves: no
// later step may change a curve, draw or play.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/headless_form.h"

namespace klangvirke {
namespace {

using testing::HeadlessForm;

constexpr int kSettle = 100;          // the start-up's curve redraw
constexpr int kWholeSequence = 6000;  // any sequence, its sound and its end

// Where two rasters differ: the count of pixels and the first of them.
struct RasterDifference {
  int count = 0;
  int firstX = -1;
  int firstY = -1;
};

RasterDifference Compare(const platform::RecordingSurface& got,
                         const platform::RecordingSurface& want) {
  RasterDifference d;
  for (int y = 0; y < want.RasterHeight(); ++y) {
    for (int x = 0; x < want.RasterWidth(); ++x) {
      if (got.Pixel(x, y) != want.Pixel(x, y)) {
        if (d.count++ == 0) {
          d.firstX = x;
          d.firstY = y;
        }
      }
    }
  }
  return d;
}

class ResetDuringSequence : public ::testing::Test {
 protected:
  ResetDuringSequence() {
    window.clock.Advance(kSettle);
    fresh.clock.Advance(kSettle);
  }

  void PressReset() {
    ASSERT_TRUE(form.BtReset.TakesInput()) << "Reset must be usable at this moment";
    form.BtReset.UserClick();
  }

  // Reset, then long enough for anything still pending to show itself.
  void ResetAndWait() {
    PressReset();
    window.clock.Advance(kWholeSequence);
  }

  void ExpectAsFreshStart() {
    EXPECT_TRUE(form.Settings == fresh.form.Settings) << "the tone settings";
    EXPECT_EQ(form.Settings.VolCurveNo, 1);
    EXPECT_EQ(form.Settings.VibCurveNo, 1);
    EXPECT_EQ(form.LbIndhyldKurveNr.Caption(), "Kurve nr 1");
    EXPECT_EQ(form.LbVibratoKurveNr.Caption(), "Kurve nr 0");
    EXPECT_TRUE(window.sound.Played().empty()) << "a sound played after the Reset";
    for (const platform::Timer* timer :
         {&form.LydTimer, &form.EksempelTimer, &form.KurveGlid, &form.TimerFormelglid}) {
      EXPECT_FALSE(timer->Enabled()) << timer->Name();
    }
    EXPECT_TRUE(form.Button1.TakesInput()) << "the choices are free";
    EXPECT_TRUE(form.BtKlaver.TakesInput());
    EXPECT_EQ(form.Choices.Enabled(), fresh.form.Choices.Enabled()) << "the lock's flag";
    EXPECT_FALSE(form.Choices.Pending()) << "an application of the lock is still due";
    const std::vector<platform::Control*> controls = form.Form1.AllControls();
    const std::vector<platform::Control*> freshControls = fresh.form.Form1.AllControls();
    ASSERT_EQ(controls.size(), freshControls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
      EXPECT_EQ(controls[i]->Enabled(), freshControls[i]->Enabled()) << controls[i]->Name();
    }
    const RasterDifference d = Compare(window.surface, fresh.surface);
    EXPECT_EQ(d.count, 0) << "the drawing differs from a fresh start's, first at (" << d.firstX
                          << ", " << d.firstY << ")";
  }

  HeadlessForm window;
  HeadlessForm fresh;
  TForm1& form = window.form;
};

struct PendingCase {
  const char* what;
  std::function<void(TForm1&)> start;
  int resetAfter;  // ms after the start
};

// A preset's sequence steps the envelope at 60 ms, the vibrato curve at
// 90 ms and presses LYD at 150 ms; LYD's own sequence then shows help
// (160 ms), takes the choices (170 ms), locks them (180 ms) and plays.
// An example's sequence does the same 30 ms later.
const PendingCase kPending[] = {
    {"Klaver, before its curve steps", [](TForm1& f) { f.BtKlaver.UserClick(); }, 30},
    {"Klaver, after its curve steps", [](TForm1& f) { f.BtKlaver.UserClick(); }, 100},
    {"Klaver, LYD pressed, nothing locked yet", [](TForm1& f) { f.BtKlaver.UserClick(); }, 155},
    {"Klaver, LYD has shown its help", [](TForm1& f) { f.BtKlaver.UserClick(); }, 165},
    {"Klaver, LYD took the choices", [](TForm1& f) { f.BtKlaver.UserClick(); }, 175},
    {"Eksempel 1", [](TForm1& f) { f.BtEksempel1.UserClick(); }, 40},
    {"Eksempel 2, after its curve steps", [](TForm1& f) { f.BtEksempel2.UserClick(); }, 130},
    {"Savtak-form in the extended view",
     [](TForm1& f) {
       f.Button2.UserClick();
       f.BtSavtak.UserClick();
     },
     70},
    {"LYD itself", [](TForm1& f) { f.Button1.UserClick(); }, 15},
};

TEST_F(ResetDuringSequence, NoPendingStepActsAfterTheReset) {
  for (const PendingCase& c : kPending) {
    SCOPED_TRACE(c.what);
    form.BtReset.UserClick();
    window.clock.Advance(kSettle);
    window.sound.Clear();
    c.start(form);
    window.clock.Advance(c.resetAfter);
    ResetAndWait();
    ExpectAsFreshStart();
  }
}

// The tutorial closed right after a choice leaves its glide and formula
// sequence running; a Reset ends them, so no example tone follows.
TEST_F(ResetDuringSequence, EndsTheTutorialsSequenceAndItsExampleTone) {
  form.BtVisFormler.UserClick();
  form.RbSNej.UserClick();
  window.clock.Advance(50);
  form.BtTilbage.UserClick();
  ResetAndWait();
  ExpectAsFreshStart();
}

// The graph's bottom line (client row 129) lies outside the frequency
// group that covers most of the graph again.
TEST_F(ResetDuringSequence, FromTheExtendedViewLeavesNoWaveformGraph) {
  form.Button2.UserClick();
  window.clock.Advance(kSettle);
  ASSERT_EQ(window.surface.Pixel(400, 129), platform::kBlack) << "the graph is drawn";
  ResetAndWait();
  for (int x = 238; x <= 586; ++x) {
    ASSERT_EQ(window.surface.Pixel(x, 129), platform::kButtonFace) << "x " << x;
  }
  ExpectAsFreshStart();
}

}  // namespace
}  // namespace klangvirke
