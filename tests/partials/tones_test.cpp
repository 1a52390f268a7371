/*
 * Works the tone controls of a headless form: the tone count buttons, the frequency sliders and
 * the start times. Each action is checked in the settings as well as in what the window shows, and
 * some also in the help topic they ask for. The last frequency checks build their own windows with
 * a decimal comma, one given directly and one taken from the locale.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/decimal_separator.h"
#include "support/headless_form.h"

namespace klangvirke {
namespace {

class Tones : public ::testing::Test {
 protected:
  testing::HeadlessForm window;
  TForm1& form = window.form;
};

struct CountCase {
  const char* button;  // the control's name
  int count;
};

TEST_F(Tones, EachToneCountShowsItsTonesAndStartTimes) {
  // One tone comes last because the check after the loop needs the start-time group hidden. Going
  // from two tones to three also proves that hidden controls come back.
  const CountCase cases[] = {
      {"RBFireToner", 4}, {"RBToToner", 2}, {"RBTreToner", 3}, {"RBEnToner", 1}};
  for (const CountCase c : cases) {
    // The cast gives null for an unknown name as well as for a control of another type, so the
    // assertion covers both.
    auto* button = dynamic_cast<platform::RadioButton*>(form.Form1.Find(c.button));
    ASSERT_NE(button, nullptr) << c.button;
    button->UserClick();
    EXPECT_EQ(form.Settings.ToneCount, c.count);
    for (int tone = 2; tone <= 4; ++tone) {
      EXPECT_EQ(form.ToneSlider(tone).Shown(), tone <= c.count) << c.count << " " << tone;
      EXPECT_EQ(form.TonePanel(tone).Shown(), tone <= c.count) << c.count << " " << tone;
      EXPECT_EQ(form.StartPanel(tone).Shown(), tone <= c.count) << c.count << " " << tone;
    }
    EXPECT_EQ(form.GbForsinkelse.Visible(), c.count > 1);
    EXPECT_TRUE(form.SBToneEn.Shown());
  }
  // One tone hides the start-time group; the panels keep their own state.
  EXPECT_TRUE(form.PForsinkelse2.Visible());
}

TEST_F(Tones, MoreThanOneToneAsksForTopic21AndOneToneDoesNot) {
  form.RBToToner.UserClick();
  EXPECT_EQ(form.Help.LastTopic, 21);
  EXPECT_EQ(form.LHelp1.Caption(), "FREKVENS - ANTAL TONER - FORSINKELSE:");
  // Without this click the 21 from the two-tone choice would still stand, and the last check could
  // not tell whether one tone had asked for it again.
  form.BtHelp1.UserClick();
  form.RBEnToner.UserClick();
  EXPECT_EQ(form.Help.LastTopic, 1);
}

TEST_F(Tones, FrequenciesAreShownWithOneDecimalAndOnlyToneOneAsksForHelp) {
  form.SBToneEn.UserScroll(0);
  EXPECT_EQ(form.LblToneEn.Caption(), "0.0 Hz");
  EXPECT_EQ(form.Settings.ToneFreq[1], 0);
  EXPECT_EQ(form.Help.LastTopic, 21);
  form.BtHelp1.UserClick();
  // The slider of tone 3 takes no user input while it is hidden, so more tones are needed first.
  // That choice asks for topic 21 itself, hence the second help click.
  form.RBFireToner.UserClick();
  form.BtHelp1.UserClick();
  form.SBToneTre.UserScroll(2205);
  EXPECT_EQ(form.LblToneTre.Caption(), "220.5 Hz");
  EXPECT_EQ(form.Settings.ToneFreq[3], 2205);
  EXPECT_EQ(form.Help.LastTopic, 1);
}

TEST(TonesInADanishWindow, ShowACommaAsDecimalSeparator) {
  testing::HeadlessForm window(",");
  EXPECT_EQ(window.form.LblToneEn.Caption(), "440,0 Hz");
  EXPECT_EQ(window.form.P2.Caption(), "0,5");
}

// The separator read from the user's locale reaches the panels.
TEST(TonesInADanishLocale, ReadTheSeparatorFromLcNumeric) {
  // LC_ALL overrides LC_NUMERIC, so it must be gone for the Danish setting to count. The
  // environment belongs to the whole process, so LC_NUMERIC is removed again once the window is
  // built.
  unsetenv("LC_ALL");
  setenv("LC_NUMERIC", "da_DK.UTF-8", 1);
  testing::HeadlessForm window(platform::UserDecimalSeparator());
  unsetenv("LC_NUMERIC");
  EXPECT_EQ(window.form.LblToneEn.Caption(), "440,0 Hz");
  EXPECT_EQ(window.form.P2.Caption(), "0,5");
}

struct StartCase {
  const char* name;
  int before[3];  // tones 2..4
  int tone, ms;
  int after[3];
};

// Start times never decrease from tone 2 to tone 4, but may be equal. Setting tone 3 to 0 pulls
// tone 2 from 800 down to 0 and leaves tone 4 at 1200, which is already later.
TEST_F(Tones, AStartTimePushesLaterTonesUpAndPullsEarlierOnesDown) {
  const StartCase cases[] = {
      {"Tone2Later", {0, 1000, 2000}, 2, 3000, {3000, 3000, 3000}},
      {"Tone4Earlier", {1000, 2000, 2500}, 4, 500, {500, 500, 500}},
      {"Tone3ToZero", {800, 1000, 1200}, 3, 0, {0, 0, 1200}},
  };
  for (const StartCase& c : cases) {
    // The first two zeros are the unused slot 0 and tone 1, so before[0] belongs to tone 2.
    form.Settings.ToneStart = {0, 0, c.before[0], c.before[1], c.before[2]};
    form.SetToneStart(c.tone, c.ms);
    // The extra parentheses keep the commas of the template arguments and the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(form.Settings.ToneStart,
              (OneBased<int, kMaxTones>{0, 0, c.after[0], c.after[1], c.after[2]}))
        << c.name;
    EXPECT_EQ(form.PForsinkelse2.Caption(), std::to_string(c.after[0])) << c.name;
    EXPECT_EQ(form.PForsinkelse4.Caption(), std::to_string(c.after[2])) << c.name;
  }
}

}  // namespace
}  // namespace klangvirke
