// Presets and the lock of the simple view: a preset clears the lock, the
// sliders it moves come back to life, and cosine parts left behind by the
// extended view stay in the sound.
#include <gtest/gtest.h>

#include "presets/preset_fixture.h"

namespace klangvirke {
namespace {

using testing::ExpectedImage;

class PresetsAndTheLock : public testing::SettledWindow {
 protected:
  // Partial 3 gets a cosine part of 40 in the extended view; switching back
  // then locks the simple view.
  void LockWithCosineOnPartial3() {
    ShowExtendedView();
    form.SinCosSlider[kCosineRow][3]->SetPosition(-40);
    form.Button2.UserClick();
    Settle();
    ASSERT_TRUE(form.Model.SimpleLocked);
  }
};

TEST_F(PresetsAndTheLock, AFluteInTheLockedSimpleViewClearsTheLockAndKeepsTheCosine) {
  LockWithCosineOnPartial3();
  ASSERT_FALSE(form.SB2.Enabled());
  form.BtFlute.UserClick();
  EXPECT_FALSE(form.Model.SimpleLocked);
  // The flute's positions against the start positions the locked sliders
  // kept: 0 0 89 82 86 97 100 ... against 0 50 70 75 80 90 100 ...
  const bool moved[] = {false, true,  true,  true,  true,  true,
                        false, false, false, false, false, false};
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(form.SimpleSlider(k).Enabled(), moved[k - 1]);
    EXPECT_FALSE(form.PartialPanel[k]->Enabled());  // until Reset
  }
  EXPECT_EQ(form.SB3.Position(), 89);
  RunSequence();
  ToneSettings expected =
      testing::StartWithSineLevels({0, 100, 100, 11, 18, 14, 3, 0, 0, 0, 0, 0, 0});
  expected.PartialLevel[kCosineRow][3] = 40;
  ASSERT_EQ(window.sound.Played().size(), 1u);
  EXPECT_EQ(window.sound.Played()[0], ExpectedImage(expected));

  ShowExtendedView();  // the cosine part is still there: locked again
  EXPECT_TRUE(form.Model.SimpleLocked);
}

TEST_F(PresetsAndTheLock, APresetInTheExtendedViewLetsTheNextSwitchCopyAgain) {
  ShowExtendedView();
  form.SinCosSlider[kSineRow][2]->SetPosition(30);  // a negative sine level
  form.Button2.UserClick();
  Settle();
  ASSERT_TRUE(form.Model.SimpleLocked);
  ShowExtendedView();
  form.BtSavtak.UserClick();
  EXPECT_FALSE(form.Model.SimpleLocked);
  RunSequence();
  form.Button2.UserClick();  // back to the simple view, copying the levels
  EXPECT_FALSE(form.Model.SimpleLocked);
  const int positions[] = {0, 50, 67, 75, 80, 83, 86, 88, 89, 90, 91, 92};
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(form.SimpleSlider(k).Position(), positions[k - 1]) << k;
  }
}

// The examples set the simple view's levels as the presets do, so they clear
// the lock too: afterwards the extended view shows the levels that sound.
// Partial 11 (which the examples leave alone) keeps the sine level the
// extended view gave it; partial 3 keeps its cosine part and locks the view
// again.
TEST_F(PresetsAndTheLock, AnExampleInALockedViewLetsBothViewsShowItsLevels) {
  ShowExtendedView();
  form.SinCosSlider[kSineRow][11]->SetPosition(-40);
  form.SinCosSlider[kCosineRow][3]->SetPosition(-40);
  form.Button2.UserClick();  // locks, so the simple slider of partial 11 stays at 0
  Settle();
  ASSERT_TRUE(form.Model.SimpleLocked);
  ASSERT_EQ(form.Sb11.Position(), 100);
  form.BtEksempel1.UserClick();
  EXPECT_FALSE(form.Model.SimpleLocked);
  RunSequence();
  const OneBased<int, kPartialCount> levels = {0, 61, 100, 73, 26, 39, 12, 12, 18, 6, 0, 40, 0};
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow], levels);
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(form.SimpleSlider(k).Position(), 100 - levels[k]) << "simple slider " << k;
  }
  ToneSettings expected = testing::StartWithSineLevels(levels);
  expected.PartialLevel[kCosineRow][3] = 40;
  expected.ToneFreq[1] = 7020;
  expected.VibDepth = 14;
  expected.VibRate = 7;
  expected.VolCurveNo = 2;
  expected.VibCurveNo = 3;
  ASSERT_EQ(window.sound.Played().size(), 1u);
  EXPECT_EQ(window.sound.Played()[0], ExpectedImage(expected));

  ShowExtendedView();
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(form.SinCosSlider[kSineRow][k]->Position(), -levels[k]) << "sine slider " << k;
  }
  EXPECT_EQ(form.PSinCos11.Caption(), "0.61");
  EXPECT_EQ(form.PSinCos12.Caption(), "1");
  EXPECT_EQ(form.PSinCos13.Caption(), "0.73");
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow], levels) << "the switch kept the levels";
  EXPECT_TRUE(form.Model.SimpleLocked) << "the cosine part of partial 3 locks again";
}

}  // namespace
}  // namespace klangvirke
