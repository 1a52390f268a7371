/*
 * Drives the form's lock through its flag and the click handler that applies it, then looks at the
 * controls. Locking must disable the choices, leave sliders and value panels usable, and hide the
 * envelope and vibrato groups when the entry's kind is that of the extended model.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/headless_form.h"

namespace klangvirke {
namespace {

class ChoiceLock : public ::testing::Test {
 protected:
  testing::HeadlessForm window;
  TForm1& form = window.form;

  // The flag is set first and the handler called afterwards, as the handler is what brings the
  // controls in line with it.
  void Apply(bool enabled) {
    form.Choices.Enabled = enabled;
    form.BtnDeElAktiverValgClick();
  }
};

TEST_F(ChoiceLock, LocksTheChoicesAndLeavesTheSlidersAndValuePanelsUsable) {
  Apply(false);
  Apply(false);  // twice is the same as once
  for (platform::Control* c : std::vector<platform::Control*>{
           &form.Button1, &form.BtReset, &form.BtDefault, &form.SBVol, &form.RBToToner, &form.LbSek,
           &form.BtHelp7, &form.LabelVibratofrekvens, &form.Button2}) {
    EXPECT_FALSE(c->Enabled()) << c->Name();
  }
  for (platform::Control* c :
       std::vector<platform::Control*>{&form.SB1, &form.P5, &form.PForsinkelse2, &form.SbSinCos11,
                                       &form.PSinCos21, &form.BtLukNySinCos, &form.EdNySinCos}) {
    EXPECT_TRUE(c->Enabled()) << c->Name();
  }
  form.P5.UserClick();  // still reaches its handler
  EXPECT_EQ(form.Entry.Index, 5);
  Apply(true);
  EXPECT_TRUE(form.Button1.Enabled());
  // Enabled again but still invisible: unlocking must not bring the button into view.
  EXPECT_TRUE(form.BtDefault.Enabled());
  EXPECT_FALSE(form.BtDefault.Visible());
}

TEST_F(ChoiceLock, HidesTheEnvelopeAndVibratoGroupsOnlyInTheExtendedModel) {
  Apply(false);
  EXPECT_TRUE(form.GbIndhyldning.Visible());
  EXPECT_TRUE(form.GbVibrato.Visible());
  Apply(true);
  // With kind 2 the next lock must also hide the groups that stayed visible under the first one.
  form.Entry.Kind = 2;
  Apply(false);
  for (platform::Control* c :
       std::vector<platform::Control*>{&form.GbIndhyldning, &form.GbVibrato,
                                       &form.BtnSkiftBaereFunk, &form.BtnSkiftVibratoFunk}) {
    EXPECT_FALSE(c->Visible()) << c->Name();
  }
  Apply(true);
  EXPECT_TRUE(form.GbIndhyldning.Visible());
  EXPECT_TRUE(form.BtnSkiftVibratoFunk.Visible());
}

}  // namespace
}  // namespace klangvirke
