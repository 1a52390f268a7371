// The hop of the "g(x)=" button: its path, and that it runs once per start.
#include "tutorial/hop_path.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/headless_form.h"

namespace klangvirke {
namespace {

// The button swings left as far as 471 at step 9, passes home to 659 on the right at step 24, and
// ends where it began.
TEST(HopPath, LoopsOutToTheLeftAndBackHome) {
  struct Case {
    int k, left, top;
  };
  const Case cases[] = {
      {0, 595, 395},  {5, 501, 412},  {9, 471, 383},  {15, 539, 395},
      {19, 614, 415}, {24, 659, 383}, {30, 595, 395},
  };
  for (const Case& c : cases) {
    const HopPlace place = HopPlaceAt(c.k);
    EXPECT_EQ(place.left, c.left) << "k = " << c.k;
    EXPECT_EQ(place.top, c.top) << "k = " << c.k;
  }
}

class Hop : public ::testing::Test {
 protected:
  testing::HeadlessForm window;
  TForm1& form = window.form;

  // The button's places after each 20 ms tick while the hop runs.
  std::vector<std::pair<int, int>> RunHop() {
    std::vector<std::pair<int, int>> places;
    for (int tick = 0; tick < 40 && form.Timerhop.Enabled(); ++tick) {
      window.clock.Advance(20);
      places.emplace_back(form.BtVisFormler.Left(), form.BtVisFormler.Top());
    }
    return places;
  }

  // The expected places from step firstK through kLastHopStep inclusive, in the form RunHop
  // returns.
  static std::vector<std::pair<int, int>> Path(int firstK) {
    std::vector<std::pair<int, int>> path;
    for (int k = firstK; k <= kLastHopStep; ++k) {
      const HopPlace place = HopPlaceAt(k);
      path.emplace_back(place.left, place.top);
    }
    return path;
  }
};

TEST_F(Hop, TheFirstPointerPassHopsOnceAllTheWay) {
  EXPECT_FALSE(form.Timerhop.Enabled());
  form.BtVisFormler.UserMouseMove();
  ASSERT_TRUE(form.Timerhop.Enabled());
  const auto places = RunHop();
  EXPECT_EQ(places.size(), 31u);
  EXPECT_EQ(places, Path(0));
  EXPECT_FALSE(form.Timerhop.Enabled());
  EXPECT_FALSE(form.Tutorial.HopAllowed);
  // The finished hop leaves the counter at 1, not 0, which decides where a later hop begins.
  EXPECT_EQ(form.Tutorial.HopStep, 1);
  EXPECT_EQ(form.BtVisFormler.Left(), 595);
  EXPECT_EQ(form.BtVisFormler.Top(), 395);
}

TEST_F(Hop, LaterPassesDoNothing) {
  form.BtVisFormler.UserMouseMove();
  RunHop();
  form.BtVisFormler.UserMouseMove();
  // Both buttons obey the same spent permission, HopAllowed.
  form.BtVisFormler2.UserMouseMove();
  EXPECT_FALSE(form.Timerhop.Enabled());
}

TEST_F(Hop, MovesDuringTheHopDoNotRestartIt) {
  form.BtVisFormler.UserMouseMove();
  window.clock.Advance(200);
  form.BtVisFormler.UserMouseMove();
  // Ten ticks have done steps 0 to 9, so 10 is next and steps 10 to 30 leave 21 places. A restart
  // would set the counter back.
  EXPECT_EQ(form.Tutorial.HopStep, 10);
  EXPECT_EQ(RunHop().size(), 21u);
}

TEST_F(Hop, TheHiddenButtonStartsItToo) {
  form.BtVisFormler2.UserMouseMove();
  EXPECT_TRUE(form.Timerhop.Enabled());
}

TEST_F(Hop, AfterAResetTheNextHopStartsAtStepOne) {
  form.BtVisFormler.UserMouseMove();
  RunHop();
  // The reset renews the permission but leaves the counter at 1, so this hop has 30 places and
  // skips step 0, which is the home position anyway.
  form.BtReset.UserClick();
  EXPECT_TRUE(form.Tutorial.HopAllowed);
  EXPECT_EQ(form.Tutorial.HopStep, 1);
  form.BtVisFormler.UserMouseMove();
  const auto places = RunHop();
  EXPECT_EQ(places, Path(1));
  EXPECT_FALSE(form.Tutorial.HopAllowed);
}

}  // namespace
}  // namespace klangvirke
