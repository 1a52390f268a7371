// What the window says for a screen reader (platform::Window::Announce), on
// the headless back end: the results of the buttons whose effect shows only
// in a drawing or across many controls, the help topic once and again on
// F1, and the new value of the slider a user moves, as the window shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help_topics.h"
#include "links/help_topic_numbers.h"
#include "platform/headless/keyboard.h"
#include "tests/support/headless_form.h"

namespace klangvirke {
namespace {

using platform::Key;

class Announcements : public ::testing::Test {
 protected:
  explicit Announcements(const char* separator = ",") : window(separator) {}

  // What was said since the last call.
  std::vector<std::string> Said() {
    const std::vector<std::string>& all = form.Form1.Announcements();
    std::vector<std::string> said(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
    seen = all.size();
    return said;
  }

  void Press(platform::Control& control) {
    Said();
    ASSERT_TRUE(form.Form1.SetFocus(&control)) << control.Name();
    keys.Press(Key::Space);
  }

  testing::HeadlessForm window;
  TForm1& form = window.form;
  platform::Keyboard keys{form.Form1};
  std::size_t seen = 0;
};

struct Result {
  const char* button;
  std::vector<std::string> said;
};

void PrintTo(const Result& r, std::ostream* os) {
  *os << r.button << " says " << ::testing::PrintToString(r.said);
}

class ButtonResults : public Announcements, public ::testing::WithParamInterface<Result> {};

// Each result is said once, in words, with the user's decimal separator.
TEST_P(ButtonResults, AreSaidOnce) {
  auto* button = form.Form1.Find(GetParam().button);
  ASSERT_NE(button, nullptr);
  Press(*button);
  window.clock.Advance(6000);  // a preset's or example's sequence plays first
  const std::vector<std::string> said = Said();
  std::vector<std::string> results;
  for (const std::string& text : said) {
    if (text.rfind("Hjælp: ", 0) != 0) {  // the help topic the button opens
      results.push_back(text);
    }
  }
  EXPECT_EQ(results, GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Window, ButtonResults,
    ::testing::Values(
        Result{"BtnSkiftBaereFunkMBesked",
               {"Volumenkurve nr 2: trapez, stiger jævnt til fuld styrke, holder den og falder "
                "jævnt til sidst"}},
        Result{"BtnSamplerate", {"Samplerate 44100"}}, Result{"Button2", {"Udvidet model"}},
        Result{"BtKlaver",
               {"Klaver: partialtoner 1; 0,45; 0,28; 0,1; 0,05; 0,04; 0,02; 0,01; 0,01; 0; 0; 0"}},
        Result{"BtEksempel1",
               {"Eksempel 1: tone 1 702,0 Hz, vibratodybde 1,4 Hz, vibratofrekvens 7 Hz"}},
        // Without vibrato the damping curve cannot be stepped: a message
        // says so, and nothing is announced.
        Result{"BtnSkiftVibratoFunk", {}}),
    [](const auto& row) { return std::string(row.param.button); });

TEST_F(Announcements, TheDampingCurveIsSaidOnceThereIsVibrato) {
  form.SBVibratoDybde.SetPosition(20);
  form.SBVibratoFrekvens.SetPosition(5);
  Press(form.BtnSkiftVibratoFunk);
  const std::vector<std::string> said = Said();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("Vibratodæmpning nr ", 0), 0u) << said[0];
  EXPECT_TRUE(window.messages.Shown().empty());
}

TEST_F(Announcements, TheModelSwitchSaysTheModelNowShown) {
  Press(form.Button2);
  Press(form.Button2);
  EXPECT_EQ(Said(), std::vector<std::string>{"Simpel model"});
}

// In the extended model a preset's levels are the sine parts it sets.
TEST_F(Announcements, AWaveShapeSaysItsSineParts) {
  Press(form.Button2);
  Press(form.BtSavtak);
  EXPECT_TRUE(Said().empty());  // said once the sequence has played
  window.clock.Advance(6000);
  const std::vector<std::string> said = Said();  // its help topic, then its levels
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back(), std::string{"Savtak-form: partialtoner 1; 0,5; 0,33; 0,25; 0,2; "
                                     "0,17; 0,14; 0,12; 0,11; 0,1; 0,09; 0,08"});
}

// A help topic is said as one text, heading first, once as it opens; F1
// says it again wherever the focus is, also inside the value entry.
TEST_F(Announcements, AHelpTopicIsSaidOnceAndAgainOnF1) {
  Press(form.BtHelp1);
  const HelpTopicText* topic = FindHelpTopic(kTopicSound);
  ASSERT_NE(topic, nullptr);
  std::vector<std::string> said = Said();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("Hjælp: " + form.LHelp1.Caption().substr(0, 5), 0), 0u) << said[0];
  for (const std::string& line : topic->lines) {
    const std::string start = line.substr(line.find_first_not_of(' '), 12);
    EXPECT_NE(said[0].find(start), std::string::npos) << start;
    // Each line once: the text is not read twice.
    EXPECT_EQ(said[0].find(start, said[0].find(start) + 1), std::string::npos) << start;
  }
  // The same topic asked for again says nothing.
  Press(form.BtHelp1);
  EXPECT_TRUE(Said().empty());

  keys.Press(Key::F1);
  EXPECT_EQ(Said(), said);
  form.LbSek.UserClick();  // the value entry, its edit focused
  ASSERT_EQ(form.Form1.Focused(), &form.EdNySinCos);
  Said();
  keys.Press(Key::F1);
  EXPECT_EQ(Said(), said);
}

// The start topic names the formula button as a screen reader knows it,
// where the panel shows a picture of its face.
TEST_F(Announcements, TheStartTopicNamesTheFormulaButtonByItsName) {
  form.Form1.SetFocus(&form.Button1);
  Said();
  keys.Press(Key::F1);
  const std::vector<std::string> said = Said();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("på knappen Vis formler (g(x)=) for at"), std::string::npos) << said[0];
  EXPECT_EQ(said[0].find("f(x)="), std::string::npos) << said[0];
  EXPECT_EQ(said[0].find("  "), std::string::npos) << said[0];
}

// Leaving the tutorial says nothing of the topics the way back passes
// through; F1 then reads the topic the panel shows.
TEST_F(Announcements, LeavingTheTutorialSaysNoTopicAgain) {
  Press(form.BtVisFormler);
  window.clock.Advance(500);
  form.RbSJa.UserClick();
  form.RbSIJa.UserClick();
  window.clock.Advance(3000);
  Said();
  Press(form.BtTilbage);
  window.clock.Advance(1000);
  EXPECT_TRUE(Said().empty());
  ASSERT_EQ(form.Form1.Focused(), &form.BtVisFormler);
  keys.Press(Key::F1);
  const std::vector<std::string> said = Said();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("Hjælp: " + form.LHelp1.Caption().substr(0, 4), 0), 0u) << said[0];
  // Announcing works again afterwards.
  Press(form.BtnSamplerate);
  EXPECT_FALSE(Said().empty());
}

// The slider a user moves says its value as the window shows it, once for
// each move; a slider moved by code says nothing.
TEST_F(Announcements, TheMovedSliderSaysItsShownValue) {
  form.Form1.SetFocus(&form.SBToneEn);
  Said();
  keys.Press(Key::Right);
  std::vector<std::string> said = Said();
  // Tone 1's slider also opens its help topic the first time.
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back(), "440,1 Hz");
  keys.Press(Key::PageDown);
  EXPECT_EQ(Said(), std::vector<std::string>{"430,1 Hz"});
  form.Form1.SetFocus(&form.SB2);
  keys.Press(Key::Up);
  EXPECT_EQ(Said(), std::vector<std::string>{"0,51"});
  form.SB3.SetPosition(0);
  form.SBToneTo.SetPosition(10);
  EXPECT_TRUE(Said().empty());
  // At its end a further key changes nothing and says nothing.
  keys.Press(Key::End);
  Said();
  keys.Press(Key::Up);
  EXPECT_TRUE(Said().empty());
}

// The window keeps only the latest announcements.
TEST_F(Announcements, OnlyTheLatestAreKept) {
  for (int i = 0; i < 100; ++i) {
    form.Form1.Announce(std::to_string(i));
  }
  form.Form1.Announce("");  // nothing to say
  const std::vector<std::string>& kept = form.Form1.Announcements();
  ASSERT_EQ(kept.size(), platform::Window::kAnnouncementsKept);
  EXPECT_EQ(kept.back(), "99");
  EXPECT_EQ(kept.front(), std::to_string(100 - platform::Window::kAnnouncementsKept));
}

// While the value entry is open, Tab and Shift+Tab stay inside it and
// Escape on either of its parts closes it without storing.
TEST_F(Announcements, TheValueEntryKeepsTheKeyboard) {
  form.Form1.SetFocus(&form.LbSek);
  keys.Press(Key::Enter);
  ASSERT_TRUE(form.PlAngivVaerdi.Visible());
  ASSERT_EQ(form.Form1.Focused(), &form.EdNySinCos);
  std::vector<const platform::Control*> visited;
  for (int i = 0; i < 4; ++i) {
    keys.Press(Key::Tab);
    visited.push_back(form.Form1.Focused());
  }
  keys.Press(Key::ShiftTab);
  visited.push_back(form.Form1.Focused());
  EXPECT_EQ(visited, (std::vector<const platform::Control*>{&form.BtLukNySinCos, &form.EdNySinCos,
                                                            &form.BtLukNySinCos, &form.EdNySinCos,
                                                            &form.BtLukNySinCos}));
  form.EdNySinCos.SetText("300");
  keys.Press(Key::Escape);  // on LUK
  EXPECT_FALSE(form.PlAngivVaerdi.Visible());
  EXPECT_EQ(form.Settings.ToneLength, 2500);
  EXPECT_EQ(form.Form1.Focused(), &form.LbSek);
  // Closed, the trap holds nothing: Tab leaves the panel's place.
  keys.Press(Key::Tab);
  EXPECT_NE(form.Form1.Focused(), &form.EdNySinCos);
  EXPECT_NE(form.Form1.Focused(), &form.BtLukNySinCos);
}

}  // namespace
}  // namespace klangvirke
