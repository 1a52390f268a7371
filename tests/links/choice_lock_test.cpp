/*
 * Takes and releases the lock on the window's choices and checks which controls it disables, hides
 * and gives back. The first fixture works on the whole form, where Take and Release go through the
 * form's own lock and the entry's kind decides whether the extended model counts as shown. The
 * second builds a lock over three buttons and groups of its own, so that the flag, the pending
 * take and the controls' state can be compared after each call. There a take is either applied at
 * once or left pending until Apply, and Reset must undo both.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "links/choice_lock.h"
#include "support/headless_form.h"

namespace klangvirke {
namespace {

class ChoiceLock : public ::testing::Test {
 protected:
  testing::HeadlessForm window;
  // Refers into the window above, so the window has to stay declared first: members are
  // initialised in the order of their declaration.
  TForm1& form = window.form;

  // The argument is the state the choices should end in, so false takes the lock and true releases
  // it.
  void Apply(bool enabled) {
    if (enabled) {
      form.Choices.Release();
    } else {
      form.Choices.Take();
    }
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
  // The click must open the entry for partial five even though the lock is taken.
  form.P5.UserClick();  // still reaches its handler
  EXPECT_EQ(form.Entry.Index, 5);
  Apply(true);
  EXPECT_TRUE(form.Button1.Enabled());
  // Releasing makes this button usable again but must not show it: enabled and visible are
  // separate states.
  EXPECT_TRUE(form.BtDefault.Enabled());
  EXPECT_FALSE(form.BtDefault.Visible());
}

// The whole lock set, by name: the lock disables exactly these 45 controls,
// every one of them, and no other; releasing it gives every control of the
// window back the state it had.
TEST_F(ChoiceLock, DisablesExactlyItsSetAndReleasesEveryControl) {
  // clang-format off
  const std::set<std::string> lockSet = {
      "BtReset", "BtVisFormler", "BtEksempel1", "BtEksempel2", "BtSinus", "BtTrompet", "BtCla",
      "BtFlute", "BtKlaver", "BtSavtak", "BtTrekant", "BtFirkant", "BtDefault", "BtViolin",
      "BtHelp1", "BtHelp2", "BtHelp3", "BtHelp4", "BtHelp5", "BtHelp6", "BtHelp7", "LbSek", "SBVol",
      "SBLength", "BtnSamplerate", "LblToneEn", "LblToneTo", "LblToneTre", "LblToneFire",
      "RBEnToner", "RBToToner", "RBTreToner", "RBFireToner", "Button1", "SBToneEn", "SBToneTo",
      "SBToneTre", "SBToneFire", "Button2", "BtnSkiftBaereFunkMBesked", "BtnSkiftVibratoFunk",
      "SBVibratoDybde", "SBVibratoFrekvens", "LabelVibratodybde", "LabelVibratofrekvens",
  };
  // clang-format on

  ASSERT_EQ(lockSet.size(), 45u);
  // A multiset keeps repeats, so a control added to the lock twice makes the comparison fail,
  // where a set would hide it.
  std::multiset<std::string> added;
  for (const platform::Control* c : form.Choices.LockSet()) {
    added.insert(c->Name());
  }
  EXPECT_EQ(added, std::multiset<std::string>(lockSet.begin(), lockSet.end()))
      << "each control is added once, and only these";
  // The state before the lock is the yardstick for both later passes, since a control outside the
  // set may have been disabled all along and must then stay so.
  std::map<std::string, bool> before;
  for (const platform::Control* c : form.Form1.AllControls()) {
    before[c->Name()] = c->Enabled();
  }
  for (const std::string& name : lockSet) {
    // Stops at an unknown name before the lookup below, where operator[] would quietly insert
    // false for it.
    ASSERT_NE(form.Form1.Find(name), nullptr) << name;
    EXPECT_TRUE(before[name]) << name << " is usable before the lock";
  }

  Apply(false);
  for (const platform::Control* c : form.Form1.AllControls()) {
    const bool locked = lockSet.count(c->Name()) != 0;
    EXPECT_EQ(c->Enabled(), locked ? false : before[c->Name()]) << c->Name();
  }
  Apply(true);
  for (const platform::Control* c : form.Form1.AllControls()) {
    EXPECT_EQ(c->Enabled(), before[c->Name()]) << c->Name();
  }
}

TEST_F(ChoiceLock, HidesTheEnvelopeAndVibratoGroupsOnlyInTheExtendedModel) {
  Apply(false);
  EXPECT_TRUE(form.GbIndhyldning.Visible());
  EXPECT_TRUE(form.GbVibrato.Visible());
  Apply(true);
  // The lock looks at the entry's kind when it is taken, so the kind is changed between the two
  // takes: the first leaves the groups visible, the second hides them.
  form.Entry.Kind = kSinCosLevel;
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

// The lock on a few controls of its own: the flag and the controls' state
// move together, except for the play sequence's take, which waits for its
// application, and a reset gives back what a fresh lock has.
class ChoiceLockAlone : public ::testing::Test {
 protected:
  // The window comes first because the controls are given its address as their parent, and it is
  // destroyed last for the same reason.
  platform::Window window{"W"};
  platform::PushButton locked{"Locked", &window};
  platform::PushButton free{"Free", &window};
  platform::GroupBox beneath{"Beneath", &window};
  bool extended = false;
  // The qualified name is needed: unqualified, ChoiceLock would mean the test fixture above. The
  // lambda reads the member each time it is called, so a test can switch the model between two
  // takes.
  klangvirke::ChoiceLock lock{[this] { return extended; }};

  ChoiceLockAlone() {
    lock.Add(locked);
    lock.AddHiddenInExtendedModel(beneath);
  }

  // The free button is never added to the lock, so it is expected to be enabled whatever the
  // arguments say.
  void ExpectState(bool flag, bool lockedEnabled, bool beneathVisible, bool pending) {
    EXPECT_EQ(lock.Enabled(), flag);
    EXPECT_EQ(locked.Enabled(), lockedEnabled);
    EXPECT_TRUE(free.Enabled());
    EXPECT_EQ(beneath.Visible(), beneathVisible);
    EXPECT_EQ(lock.Pending(), pending);
  }
};

TEST_F(ChoiceLockAlone, TakeAndReleaseSetTheFlagAndTheControlsTogether) {
  // A lowered flag alone does not mean that the controls are locked: a fresh lock has it down with
  // the button still enabled.
  ExpectState(false, true, true, false);  // as made: flag down, nothing applied
  lock.Take();
  ExpectState(false, false, true, false);
  lock.Release();
  ExpectState(true, true, true, false);
  extended = true;
  lock.Take();
  ExpectState(false, false, false, false);
  // The model is still the extended one here, so releasing must show the group again without
  // regard to the model.
  lock.Release();
  ExpectState(true, true, true, false);
}

TEST_F(ChoiceLockAlone, ATakeAtTheNextApplyWaitsForIt) {
  lock.Release();
  // The flag drops at once, but the button stays enabled and the take counts as pending until
  // Apply.
  lock.TakeAtNextApply();
  ExpectState(false, true, true, true);
  lock.Apply();
  ExpectState(false, false, true, false);
  lock.Apply();  // a second application changes nothing
  ExpectState(false, false, true, false);
}

TEST_F(ChoiceLockAlone, ResetGivesBackAFreshLock) {
  // Both rounds use the same lock, so the second also shows that a reset lock can be taken again.
  // With the extended model on, the applied round has a hidden group to bring back as well as a
  // disabled button.
  for (bool applied : {false, true}) {
    SCOPED_TRACE(applied ? "taken" : "take pending");
    extended = true;
    lock.Release();
    lock.TakeAtNextApply();
    if (applied) {
      lock.Apply();
    }
    lock.Reset();
    ExpectState(false, true, true, false);
  }
}

}  // namespace
}  // namespace klangvirke
