// "LUK": reading the typed number, checking it against the kind's range,
// storing it and releasing the lock, or refusing it.
#include <gtest/gtest.h>

#include "entry_fixture.h"
#include "platform/headless/keyboard.h"

namespace klangvirke {
namespace {

using testing::EntryPanel;
using testing::Opener;

// The panel is opened once and the loop goes on using it, which works because a refusal leaves it
// open with its old text, ready for the next attempt.
TEST_F(EntryPanel, TextsThatAreNotNumbersAreRefusedAndTheOldTextComesBack) {
  testing::PartialFive().open(form);
  const ToneSettings before = form.Settings;
  // A decimal comma and a blank after the number are refused, as are a lone sign or point and an
  // exponent lacking digits on either side.
  for (const char* text : {"2,5", "2.5 ", "", " ", "abc", "1.2.3", "-", ".", "e5", "5e"}) {
    // Leaves just this round's message to compare, so a text refused twice or not at all is
    // noticed.
    window.messages.Clear();
    form.Form1.SetFocus(&form.BtLukNySinCos);  // where a click on "LUK" leaves it
    Close(text);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Ulovligt valg"}) << '"' << text << '"';
    EXPECT_EQ(form.EdNySinCos.Text(), "20") << text;
    EXPECT_EQ(form.Form1.Focused(), &form.EdNySinCos) << text;
    EXPECT_TRUE(PanelOpen()) << text;
    EXPECT_TRUE(Locked()) << text;
    EXPECT_EQ(form.Entry.Kind, 1) << text;
    // Compares the settings as a whole, so a refused text that changed some other value would show
    // up too.
    EXPECT_EQ(form.Settings, before) << text;
  }
}

// Blanks in front, a plus sign, a point with digits on one side and an exponent in either case all
// belong to the form. Halves go to the even neighbour: 2.5 is stored as 2 and .5 as 0.
TEST_F(EntryPanel, NumbersOfTheWholeFormAreTaken) {
  struct Case {
    const char* text;
    int level;
  };
  for (const Case c : {Case{" +2.5", 2}, Case{".5", 0}, Case{"2e1", 20}, Case{"   7", 7},
                       Case{"5.", 5}, Case{"3.5E+1", 35}, Case{"+.75e2", 75}}) {
    // An accepted number closes the panel, so it is opened anew for the next text.
    testing::PartialFive().open(form);
    Close(c.text);
    EXPECT_TRUE(PanelClosed()) << c.text;
    EXPECT_EQ(form.Settings.PartialLevel[kSineRow][5], c.level) << c.text;
  }
  EXPECT_TRUE(Messages().empty());
}

// One row of the range table: which value to open, what to type, and either the refusal expected
// or a check of what was stored. The check is called for accepted values alone.
struct RangeCase {
  Opener opener;
  const char* text;
  const char* refusal;  // nullptr when the value is accepted
  std::function<void(const TForm1&)> check;
};

// Fills the check field of rows that expect a refusal, where it is not called. An empty
// std::function would do no harm there either, but this keeps the rows alike.
void Accepted(const TForm1&) {}

// The slider runs the other way from the level: a level of 52 stands at position 48.
auto SimpleLevel(int level) {
  return [level](const TForm1& f) {
    EXPECT_EQ(f.SB5.Position(), 100 - level);
    EXPECT_EQ(f.Settings.PartialLevel[kSineRow][5], level);
  };
}
// The position is the value with its sign turned: 99.5 rounds to 100 and puts the slider at -100,
// and -98.5 rounds to -98 and puts it at 98.
auto CosinePosition(int position) {
  return [position](const TForm1& f) { EXPECT_EQ(f.SbSinCos210.Position(), position); };
}
auto ToneOneFrequency(int tenths, const char* caption) {
  return [tenths, caption](const TForm1& f) {
    EXPECT_EQ(f.Settings.ToneFreq[1], tenths);
    EXPECT_EQ(f.SBToneEn.Position(), tenths);
    EXPECT_EQ(f.LblToneEn.Caption(), caption);
  };
}
// Also in tenths: 1.25 Hz is 12.5 tenths, which rounds to 12 and is shown as "1.2 Hz".
auto Depth(int tenths, const char* caption) {
  return [tenths, caption](const TForm1& f) {
    EXPECT_EQ(f.Settings.VibDepth, tenths);
    EXPECT_EQ(f.SBVibratoDybde.Position(), tenths);
    EXPECT_EQ(f.LabelVibratodybde.Caption(), caption);
  };
}
// Unlike the depth, the rate is kept in whole hertz, so 6.5 becomes 6.
auto Rate(int hertz, const char* caption) {
  return [hertz, caption](const TForm1& f) {
    EXPECT_EQ(f.Settings.VibRate, hertz);
    EXPECT_EQ(f.LabelVibratofrekvens.Caption(), caption);
  };
}
auto Length(int ms) {
  return [ms](const TForm1& f) {
    EXPECT_EQ(f.Settings.ToneLength, ms);
    EXPECT_EQ(f.LbSek.Caption(), std::to_string(ms));
  };
}
// Start times never fall from one tone to the next, and the neighbours give way to keep it so.
// From 0, 300, 300, 300, entering 100 for tone 3 pulls tone 2 down to 100 and leaves tone 4 at
// 300, while 4000 leaves tone 2 alone and pushes tone 4 up to 4000.
auto Starts(int second, int third, int fourth) {
  return [=](const TForm1& f) {
    EXPECT_EQ(f.Settings.ToneStart[1], 0);
    EXPECT_EQ(f.Settings.ToneStart[2], second);
    EXPECT_EQ(f.Settings.ToneStart[3], third);
    EXPECT_EQ(f.Settings.ToneStart[4], fourth);
    EXPECT_EQ(f.PForsinkelse2.Caption(), std::to_string(second));
    EXPECT_EQ(f.PForsinkelse3.Caption(), std::to_string(third));
  };
}

// Tone 3's start time while tone 2 (and so tone 4) starts at 300.
Opener StartOfToneThreeAfter300() {
  // All four tones are switched on before the times are set, and the click comes last, so the
  // panel opens on tone 3 with the start times already at 300.
  return {"PForsinkelse3 after 300", [](TForm1& f) {
            f.RBFireToner.UserClick();
            f.SetToneStart(2, 300);
            f.PForsinkelse3.UserClick();
          }};
}

TEST(EntryRanges, EachKindTakesItsRangeRoundedAndRefusesTheRest) {
  const char* const simple = "Skriv et helt tal mellem 0 og 100";
  const char* const sinCos = "Skriv et helt tal mellem -100 og 100";
  const char* const tone = "Skriv et tal mellem 0 og 1760";
  const char* const depth = "Skriv et tal mellem 0 og 200";
  const char* const rate = "Skriv et helt tal mellem 0 og 440";
  const char* const length = "Skriv et helt antal ms mellem 100 og 7000";
  const char* const start = "Skriv et tal mellem 300 og 5000";
  // The table keeps a bare pointer into this string, so it must be declared before the table and
  // outlive it.
  const std::string tinyNegative =
      std::string("-0.").append(400, '0').append("1");  // too small for a double
  // The limits have a small tolerance, and the rows sit close on both sides of it: for a level,
  // 100.000009 is taken as 100 but 100.00001 is refused. The margin differs between kinds: a
  // length of 7000.00001 still passes, while a start time of -0.0000001 does not.
  const RangeCase cases[] = {
      {testing::PartialFive(), "50.5", nullptr, SimpleLevel(50)},  // a half goes to even
      {testing::PartialFive(), "51.5", nullptr, SimpleLevel(52)},
      {testing::PartialFive(), "-0.000001", nullptr, SimpleLevel(0)},
      {testing::PartialFive(), "100.000009", nullptr, SimpleLevel(100)},
      {testing::PartialFive(), "-0.00002", simple, Accepted},
      {testing::PartialFive(), "-0.00001", simple, Accepted},
      {testing::PartialFive(), "100.00001", simple, Accepted},
      {testing::PartialFive(), "1e400", simple, Accepted},          // more than a double holds
      {testing::PartialFive(), "1e-400", nullptr, SimpleLevel(0)},  // less: 0
      {testing::CosineOfPartialTen(), "-100", nullptr, CosinePosition(100)},
      {testing::CosineOfPartialTen(), "99.5", nullptr, CosinePosition(-100)},
      {testing::CosineOfPartialTen(), "-98.5", nullptr, CosinePosition(98)},
      {testing::CosineOfPartialTen(), "100.00002", sinCos, Accepted},
      {testing::CosineOfPartialTen(), "-1e400", sinCos, Accepted},
      {testing::CosineOfPartialTen(), "-100.00001", sinCos, Accepted},
      {testing::ToneOne(), "1760", nullptr, ToneOneFrequency(17600, "1760.0 Hz")},
      {testing::ToneOne(), "0.25", nullptr, ToneOneFrequency(2, "0.2 Hz")},
      {testing::ToneOne(), "-0.000001", nullptr, ToneOneFrequency(0, "0.0 Hz")},
      {testing::ToneOne(), "1760.001", tone, Accepted},
      {testing::ToneOne(), "1e-400", nullptr, ToneOneFrequency(0, "0.0 Hz")},
      {testing::ToneOne(), "-0.00001", tone, Accepted},
      {testing::VibratoDepth(), "1.25", nullptr, Depth(12, "1.2 Hz")},
      {testing::VibratoDepth(), "200", nullptr, Depth(2000, "200.0 Hz")},
      {testing::VibratoDepth(), "200.00001", depth, Accepted},
      {testing::VibratoDepth(), "-1", depth, Accepted},
      {testing::VibratoRate(), "440", nullptr, Rate(440, "440 Hz")},
      {testing::VibratoRate(), "6.5", nullptr, Rate(6, "6 Hz")},
      {testing::VibratoRate(), "440.1", rate, Accepted},
      {testing::VibratoRate(), tinyNegative.c_str(), nullptr, Rate(0, "0 Hz")},
      {testing::ToneLength(), "6000", nullptr, Length(5000)},  // the bar's maximum
      {testing::ToneLength(), "100", nullptr, Length(100)},
      {testing::ToneLength(), "7000.00001", nullptr, Length(5000)},
      {testing::ToneLength(), "99.9", length, Accepted},
      {testing::ToneLength(), "7000.0001", length, Accepted},
      {testing::ToneLength(), "1e-400", length, Accepted},  // 0 is below its range
      {StartOfToneThreeAfter300(), "100", nullptr, Starts(100, 100, 300)},
      {StartOfToneThreeAfter300(), "4000.5", nullptr, Starts(300, 4000, 4000)},
      {StartOfToneThreeAfter300(), "-0.00000001", nullptr, Starts(0, 0, 300)},
      {StartOfToneThreeAfter300(), "6000", start, Accepted},
      {StartOfToneThreeAfter300(), "-0.0000001", start, Accepted},
      {StartOfToneThreeAfter300(), "1e-400", nullptr, Starts(0, 0, 300)},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(std::string(c.opener.name) + " \"" + c.text + "\"");
    // A window of its own for each row, so that values, messages and the lock left by one row
    // cannot reach the next.
    testing::HeadlessForm window;
    TForm1& form = window.form;
    c.opener.open(form);
    const ToneSettings before = form.Settings;
    // Kept because a refusal has to put back the text the panel opened with, which differs from
    // kind to kind.
    const std::string opened = form.EdNySinCos.Text();
    form.EdNySinCos.SetText(c.text);
    form.BtLukNySinCos.UserClick();
    if (c.refusal == nullptr) {
      EXPECT_TRUE(window.messages.Shown().empty());
      EXPECT_FALSE(form.PlAngivVaerdi.Visible());
      EXPECT_FALSE(form.PlAngivVaerdi2.Visible());
      EXPECT_TRUE(form.BtReset.Enabled());
      c.check(form);
    } else {
      // The whole list is compared, so a second message would fail as well as a wrong one.
      EXPECT_EQ(window.messages.Shown(), std::vector<std::string>{c.refusal});
      EXPECT_TRUE(form.PlAngivVaerdi.Visible());
      EXPECT_FALSE(form.BtReset.Enabled());
      EXPECT_EQ(form.EdNySinCos.Text(), opened);
      EXPECT_EQ(form.Form1.Focused(), &form.EdNySinCos);
      EXPECT_EQ(form.Settings, before);
    }
  }
}

// The last field is what the slider's change handler should find: true if the lock is already
// released when the slider moves.
struct ReleaseCase {
  Opener opener;
  const char* slider;  // the control's name
  const char* text;
  bool releasedFirst;
};

// Kind 5 releases the lock before it moves its slider; every other kind
// moves its slider (whose change handler then runs) with the lock still on.
TEST(EntryRelease, EachKindReleasesTheLockAtItsOwnPlace) {
  const ReleaseCase cases[] = {
      {testing::PartialFive(), "SB5", "30", false},
      {testing::CosineOfPartialTen(), "SbSinCos210", "50", false},
      {testing::ToneOne(), "SBToneEn", "300", false},
      {testing::VibratoDepth(), "SBVibratoDybde", "3", false},
      {testing::VibratoRate(), "SBVibratoFrekvens", "5", true},
      {testing::ToneLength(), "SBLength", "3000", false},
  };
  for (const ReleaseCase& c : cases) {
    SCOPED_TRACE(c.opener.name);
    testing::HeadlessForm window;
    TForm1& form = window.form;
    auto* found = dynamic_cast<platform::ScrollBar*>(form.Form1.Find(c.slider));
    // The slider is looked up by name, so a misspelt name, or one of another type of control, ends
    // the test here instead of dereferencing null.
    ASSERT_NE(found, nullptr);
    platform::ScrollBar& slider = *found;
    std::vector<bool> releasedAtChange;
    // A copy of the form's own handler, taken before it is replaced. The wrapper calls it so that
    // the change still has its usual effects; a reference would make the wrapper call itself.
    const std::function<void()> handler = slider.OnChange;
    slider.OnChange = [&] {
      // Noted before the real handler runs, with the reset button's state as the sign of whether
      // the lock is on.
      releasedAtChange.push_back(form.BtReset.Enabled());
      handler();
    };
    c.opener.open(form);
    form.EdNySinCos.SetText(c.text);
    form.BtLukNySinCos.UserClick();
    // A list with one element also demands that the slider changes exactly once, so each text must
    // differ from the value already there.
    EXPECT_EQ(releasedAtChange, std::vector<bool>{c.releasedFirst});
    EXPECT_TRUE(form.BtReset.Enabled());
    EXPECT_TRUE(form.LabelVibratofrekvens.Enabled());
  }
}

TEST_F(EntryPanel, TheCurrentValueAgainClosesThePanelWithoutAChange) {
  int changes = 0;
  const std::function<void()> handler = form.SB5.OnChange;
  form.SB5.OnChange = [&] {
    ++changes;
    handler();
  };
  testing::PartialFive().open(form);
  // The panel opened with 20, so the slider is already where this value puts it and its change
  // handler must stay silent.
  Close("20");
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(PanelClosed());
  EXPECT_TRUE(Released());
}

TEST_F(EntryPanel, TheDepthIsStoredAndTheCurvesAreRedrawnEvenWhenTheSliderStays) {
  testing::VibratoDepth().open(form);
  // Without this wait a redraw left over from earlier could keep the timer on, and the last check
  // would pass whether or not closing had asked for one.
  window.clock.Advance(200);  // any redraw asked for before has finished
  ASSERT_FALSE(form.TimerOpdaterIndhyld.Enabled());
  Close("0");
  EXPECT_EQ(form.LabelVibratodybde.Caption(), "0.0 Hz");  // was the form's "0 Hz"
  EXPECT_TRUE(form.TimerOpdaterIndhyld.Enabled());
}

// The last field is the kind expected after closing: 1 with the simple model shown, 2 with the
// extended one.
struct ModelCase {
  Opener opener;
  bool extendedShown;
  const char* text;
  int entryKindAfter;
};

// After a value that is not a partial's, EntryKind names the model shown
// again; the partial kinds keep theirs.
TEST(EntryKindAfterwards, NamesTheModelShownAfterEveryOtherValue) {
  const ModelCase cases[] = {
      {testing::ToneLength(), false, "3000", 1}, {testing::ToneLength(), true, "3000", 2},
      {testing::VibratoRate(), true, "5", 2},    {testing::VibratoDepth(), false, "2", 1},
      {testing::ToneOne(), false, "300", 1},     {testing::StartOfToneThree(), false, "300", 1},
      {testing::PartialFive(), false, "30", 1},  {testing::CosineOfPartialTen(), true, "30", 2},
  };
  for (const ModelCase& c : cases) {
    SCOPED_TRACE(std::string(c.opener.name) + (c.extendedShown ? " extended" : " simple"));
    testing::HeadlessForm window;
    TForm1& form = window.form;
    // Has to happen before the opener runs, because opening an entry sets the kind to its own. The
    // visible group is then what still tells the models apart.
    if (c.extendedShown) {  // as the model switch leaves the window
      form.GbSinCos.SetVisible(true);
      form.Entry.Kind = kSinCosLevel;
    }
    c.opener.open(form);
    const int kindWhileOpen = form.Entry.Kind;
    // A text that is sure to be refused comes first. The kind must survive it, since the second
    // attempt on the same panel still depends on it to know which value is being entered.
    form.EdNySinCos.SetText("not yet");
    form.BtLukNySinCos.UserClick();
    EXPECT_EQ(form.Entry.Kind, kindWhileOpen);  // a refusal changes nothing
    form.EdNySinCos.SetText(c.text);
    form.BtLukNySinCos.UserClick();
    EXPECT_FALSE(form.PlAngivVaerdi.Visible());
    EXPECT_EQ(form.Entry.Kind, c.entryKindAfter);
  }
}

// Enter in the edit is the same as "LUK", as a user types it.
TEST_F(EntryPanel, EnterInTheEditClosesAsLukDoes) {
  platform::Keyboard keyboard(form.Form1);
  platform::FocusAndClick(form.Form1, form.LbSek);
  ASSERT_EQ(form.Form1.Focused(), &form.EdNySinCos);
  // Selecting everything makes the typed digits replace the old text instead of joining it. It is
  // needed again after the refusal, which puts 2500 back.
  keyboard.Press(platform::Key::SelectAll);
  keyboard.Type("99");
  keyboard.Press(platform::Key::Enter);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Skriv et helt antal ms mellem 100 og 7000"});
  EXPECT_EQ(form.EdNySinCos.Text(), "2500");
  keyboard.Press(platform::Key::SelectAll);
  keyboard.Type("3000");
  keyboard.Press(platform::Key::Enter);
  EXPECT_EQ(form.Settings.ToneLength, 3000);
  EXPECT_EQ(form.LbSek.Caption(), "3000");
  EXPECT_TRUE(PanelClosed());
  EXPECT_TRUE(Released());
}

// Every partial and sine/cosine slider's position.
std::vector<int> SliderPositions(const TForm1& f) {
  // Partials count from 1, and each adds three positions, 36 in all. Two lists can be compared
  // directly because the order is fixed.
  std::vector<int> positions;
  for (int n = 1; n <= 12; ++n) {
    positions.push_back(f.PartialSlider[n]->Position());
    positions.push_back(f.SinCosSlider[kSineRow][n]->Position());
    positions.push_back(f.SinCosSlider[kCosineRow][n]->Position());
  }
  return positions;
}

// The play sequence can release the lock while the panel is open, and then
// the model switch or Reset can change EntryKind under it. An entry left
// naming no control closes the panel without storing anything.
TEST_F(EntryPanel, AStaleEntryClosesWithoutReachingPastTheTables) {
  struct Case {
    Opener opener;
    EntryKind entryKindSetLater;
  };
  // In each row the kind set later does not fit the row or index left by the opener, so using them
  // to look up a slider would go outside the tables.
  const Case cases[] = {
      {{"PForsinkelse4",
        [](TForm1& f) {
          f.RBFireToner.UserClick();
          f.PForsinkelse4.UserClick();  // EntryRow 4: no sine/cosine row
        }},
       kSinCosLevel},
      {testing::ToneLength(), kSimpleLevel},  // EntryIndex 0: no partial
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener.name);
    // The cases use windows of their own rather than the fixture's form, so the second does not
    // start from what the first left behind.
    testing::HeadlessForm fresh;
    TForm1& f = fresh.form;
    c.opener.open(f);
    // Written directly to stand in for the model switch or Reset, which can change the kind while
    // the panel is open.
    f.Entry.Kind = c.entryKindSetLater;
    const ToneSettings before = f.Settings;
    const std::vector<int> positionsBefore = SliderPositions(f);
    // 50 lies within the range of both kinds, so a refusal cannot be the reason that nothing is
    // stored.
    f.EdNySinCos.SetText("50");
    f.BtLukNySinCos.UserClick();
    EXPECT_EQ(f.Settings, before);
    // The settings alone would not show a slider that had moved without storing its value, so the
    // positions are compared too.
    EXPECT_EQ(SliderPositions(f), positionsBefore);
    EXPECT_FALSE(f.PlAngivVaerdi.Visible());
    EXPECT_TRUE(f.BtReset.Enabled());
    EXPECT_TRUE(fresh.messages.Shown().empty());
  }
}

}  // namespace
}  // namespace klangvirke
