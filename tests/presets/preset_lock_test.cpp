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
    ASSERT_TRUE(form.SimpleModelLocked);
  }
};

TEST_F(PresetsAndTheLock, AFluteInTheLockedSimpleViewClearsTheLockAndKeepsTheCosine) {
  LockWithCosineOnPartial3();
  ASSERT_FALSE(form.SB2.Enabled());
  form.BtFlute.UserClick();
  EXPECT_FALSE(form.SimpleModelLocked);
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
  EXPECT_TRUE(form.SimpleModelLocked);
}

TEST_F(PresetsAndTheLock, APresetInTheExtendedViewLetsTheNextSwitchCopyAgain) {
  ShowExtendedView();
  form.SinCosSlider[kSineRow][2]->SetPosition(30);  // a negative sine level
  form.Button2.UserClick();
  Settle();
  ASSERT_TRUE(form.SimpleModelLocked);
  ShowExtendedView();
  form.BtSavtak.UserClick();
  EXPECT_FALSE(form.SimpleModelLocked);
  RunSequence();
  form.Button2.UserClick();  // back to the simple view, copying the levels
  EXPECT_FALSE(form.SimpleModelLocked);
  const int positions[] = {0, 50, 67, 75, 80, 83, 86, 88, 89, 90, 91, 92};
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(form.SimpleSlider(k).Position(), positions[k - 1]) << k;
  }
}

}  // namespace
}  // namespace klangvirke
