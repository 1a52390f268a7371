// Opening the value-entry panel: what each opener shows and what opening
// does to the window.
#include <gtest/gtest.h>

#include "entry_fixture.h"

namespace klangvirke {
namespace {

using testing::EntryPanel;
using testing::Opener;

struct PromptCase {
  Opener opener;
  std::function<void(TForm1&)> before;  // puts the value to be shown in place
  int kind;
  const char* line1;
  const char* line2;
  const char* text;
};

void Nothing(TForm1&) {}

TEST(EntryOpening, EachOpenerShowsItsPromptAndTheCurrentValue) {
  const PromptCase cases[] = {
      {testing::PartialFive(), Nothing, 1, "Angiv Scrollbarens position ved",
       "at taste et tal mellem 0 og 100.", "20"},
      {testing::CosineOfPartialTen(), [](TForm1& f) { f.SbSinCos210.SetPosition(-40); }, 2,
       "Angiv Scrollbarens position ved", "at taste et tal mellem -100 og 100.", "40"},
      {testing::ToneOne(), Nothing, 3, "Angiv en ny frekvens for tone ", "nummer 1 og tryk på LUK.",
       "440"},
      {testing::ToneTwo(), [](TForm1& f) { f.SBToneTo.SetPosition(2205); }, 3,
       "Angiv en ny frekvens for tone ", "nummer 2 og tryk på LUK.", "220.5"},
      {testing::VibratoDepth(), [](TForm1& f) { f.SBVibratoDybde.SetPosition(14); }, 4,
       "Angiv hvor meget Hz vi skal svinge ud fra grund-",
       "frekvensen. Angives med højst en decimal.", "1.4"},
      {testing::VibratoRate(), [](TForm1& f) { f.SBVibratoFrekvens.SetPosition(7); }, 5,
       "Angiv hurtig vibratoen skal være. Hvor mange gange",
       "skal vi svinge i sekundet. Angives med et helt tal.", "7"},
      {testing::ToneLength(), Nothing, 6, "Angiv antal msek tonen skal vare.", "", "2500"},
      {testing::StartOfToneThree(), [](TForm1& f) { f.SetToneStart(3, 1200); }, 7,
       "Angiv antal msek denne tone skal forsinkes i forhold", "til tonen før. ", "1200"},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.opener.name);
    testing::HeadlessForm window;
    TForm1& form = window.form;
    c.before(form);
    c.opener.open(form);
    EXPECT_EQ(form.Entry.Kind, c.kind);
    EXPECT_TRUE(form.PlAngivVaerdi.Visible());
    EXPECT_TRUE(form.PlAngivVaerdi2.Visible());
    EXPECT_EQ(form.LbAngivVaerdi1.Caption(), c.line1);
    EXPECT_EQ(form.LbAngivVaerdi2.Caption(), c.line2);
    EXPECT_EQ(form.EdNySinCos.Text(), c.text);
    EXPECT_EQ(form.Entry.OldText, c.text);
    EXPECT_EQ(form.Form1.Focused(), &form.EdNySinCos);
    EXPECT_FALSE(form.Button1.Enabled());
    EXPECT_FALSE(form.BtReset.Enabled());
    EXPECT_TRUE(window.messages.Shown().empty());
  }
}

// Opening with the extended model's resting EntryKind also hides the
// envelope and vibrato editors; an accepted value brings them back.
TEST_F(EntryPanel, AnExtendedEntryHidesTheEditorsUntilItIsAccepted) {
  testing::CosineOfPartialTen().open(form);
  EXPECT_FALSE(form.GbIndhyldning.Visible());
  EXPECT_FALSE(form.GbVibrato.Visible());
  EXPECT_FALSE(form.BtnSkiftBaereFunk.Visible());
  EXPECT_FALSE(form.BtnSkiftVibratoFunk.Visible());
  Close("50");
  EXPECT_TRUE(PanelClosed());
  EXPECT_TRUE(form.GbIndhyldning.Visible());
  EXPECT_TRUE(form.GbVibrato.Visible());
  EXPECT_TRUE(form.BtnSkiftBaereFunk.Visible());
  EXPECT_TRUE(form.BtnSkiftVibratoFunk.Visible());
}

// A fractional value is shown with the user's separator, and the entry
// takes that separator back as well as the point: "LUK" on the untouched
// text stores it.
TEST(EntryOpeningInADanishWindow, TakesBackTheCommaItPrefilledAndThePoint) {
  testing::HeadlessForm window(",");
  TForm1& form = window.form;
  form.SBToneEn.SetPosition(2205);
  form.LblToneEn.UserClick();
  EXPECT_EQ(form.EdNySinCos.Text(), "220,5");
  form.SBToneEn.SetPosition(2000);
  form.BtLukNySinCos.UserClick();
  EXPECT_TRUE(window.messages.Shown().empty());
  EXPECT_EQ(form.Settings.ToneFreq[1], 2205);
  EXPECT_EQ(form.LblToneEn.Caption(), "220,5 Hz");

  struct Typed {
    const char* text;
    int tenths;  // 0: refused with "Ulovligt valg"
  };
  for (const Typed typed :
       {Typed{"2,5", 25}, Typed{"2.5", 25}, Typed{" +1,5e1", 150}, Typed{",5", 5},
        Typed{"2,5.1", 0}, Typed{"2,,5", 0}, Typed{"2,5 ", 0}}) {
    form.SBToneEn.SetPosition(4400);
    form.LblToneEn.UserClick();
    form.EdNySinCos.SetText(typed.text);
    form.BtLukNySinCos.UserClick();
    if (typed.tenths == 0) {
      EXPECT_EQ(window.messages.Shown(), std::vector<std::string>{"Ulovligt valg"}) << typed.text;
      EXPECT_TRUE(form.PlAngivVaerdi.Visible()) << typed.text;
      form.CancelEntry();
    } else {
      EXPECT_TRUE(window.messages.Shown().empty()) << typed.text;
      EXPECT_EQ(form.Settings.ToneFreq[1], typed.tenths) << typed.text;
    }
    window.messages.Clear();
  }

  form.SBVibratoDybde.SetPosition(14);
  form.LabelVibratodybde.UserClick();
  EXPECT_EQ(form.EdNySinCos.Text(), "1,4");
  form.BtLukNySinCos.UserClick();
  EXPECT_EQ(form.Settings.VibDepth, 14);
  EXPECT_FALSE(form.PlAngivVaerdi.Visible());
}

// Where the point is the user's separator, a comma stays refused.
TEST(EntryOpeningInAnEnglishWindow, RefusesAComma) {
  testing::HeadlessForm window(".");
  TForm1& form = window.form;
  form.LblToneEn.UserClick();
  form.EdNySinCos.SetText("2,5");
  form.BtLukNySinCos.UserClick();
  EXPECT_EQ(window.messages.Shown(), std::vector<std::string>{"Ulovligt valg"});
  EXPECT_EQ(form.Settings.ToneFreq[1], 4400);
}

struct RefillCase {
  Opener first;
  Opener second;
  int kind;
  const char* text;
};

// An opener that runs while the panel is open turns it into the entry of
// its own value; the abandoned entry stores nothing.
TEST(EntryRefilling, AnotherOpenerRefillsTheOpenPanelAndAbandonsTheOldEntry) {
  const RefillCase cases[] = {
      {testing::ToneLength(), {"P2", [](TForm1& f) { f.P2.UserClick(); }}, 1, "50"},
      {testing::ToneOne(), testing::PartialFive(), 1, "20"},
      {{"two tones, P5",
        [](TForm1& f) {
          f.RBToToner.UserClick();
          f.P5.UserClick();
        }},
       {"PForsinkelse2", [](TForm1& f) { f.PForsinkelse2.UserClick(); }},
       7,
       "0"},
  };
  for (const RefillCase& c : cases) {
    SCOPED_TRACE(std::string(c.first.name) + " then " + c.second.name);
    testing::HeadlessForm fresh;
    TForm1& f = fresh.form;
    c.first.open(f);
    f.EdNySinCos.SetText("4000");  // typed, never accepted
    const ToneSettings before = f.Settings;
    c.second.open(f);
    EXPECT_EQ(f.Entry.Kind, c.kind);
    EXPECT_EQ(f.EdNySinCos.Text(), c.text);
    EXPECT_EQ(f.Entry.OldText, c.text);
    EXPECT_EQ(f.Settings, before);
    EXPECT_TRUE(f.PlAngivVaerdi.Visible());
    EXPECT_FALSE(f.BtReset.Enabled());
  }
}

TEST_F(EntryPanel, ThePartialEntryThatReplacedTheToneLengthStoresOnlyTheLevel) {
  testing::ToneLength().open(form);
  form.P2.UserClick();
  EXPECT_EQ(form.LbAngivVaerdi2.Caption(), "at taste et tal mellem 0 og 100.");
  Close("40");
  EXPECT_EQ(form.Settings.PartialLevel[kSineRow][2], 40);
  EXPECT_EQ(form.P2.Caption(), "0.4");
  EXPECT_EQ(form.Settings.ToneLength, 2500);
  EXPECT_TRUE(PanelClosed());
  EXPECT_TRUE(Released());
}

// The openers name the kind with the partial or tone they are for; what
// the kind does not use stays as the last opening left it.
TEST(EntryOpeners, SetOnlyTheIndexOrRowTheirKindUses) {
  struct Case {
    std::function<void(ValueEntryPanel&)> open;
    EntryKind kind;
    int index;  // afterwards; 4 and 3 are what an earlier opening left
    int row;
    const char* line2;
  } const cases[] = {
      {[](ValueEntryPanel& e) { e.Open(kSimpleLevel, 7); }, kSimpleLevel, 7, 3,
       "at taste et tal mellem 0 og 100."},
      {[](ValueEntryPanel& e) { e.OpenSinCosLevel(1, 7); }, kSinCosLevel, 7, 1,
       "at taste et tal mellem -100 og 100."},
      {[](ValueEntryPanel& e) { e.Open(kToneFrequency, 1); }, kToneFrequency, 1, 3,
       "nummer 1 og tryk på LUK."},
      {[](ValueEntryPanel& e) { e.Open(kToneStart, 2); }, kToneStart, 4, 2, "til tonen før. "},
      {[](ValueEntryPanel& e) { e.Open(kToneLength); }, kToneLength, 4, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    testing::HeadlessForm window;
    TForm1& form = window.form;
    form.Entry.Index = 4;
    form.Entry.Row = 3;
    c.open(form.ValueEntry);
    EXPECT_TRUE(form.PlAngivVaerdi.Visible());
    EXPECT_EQ(form.Entry.Kind, c.kind);
    EXPECT_EQ(form.Entry.Index, c.index);
    EXPECT_EQ(form.Entry.Row, c.row);
    EXPECT_EQ(form.LbAngivVaerdi2.Caption(), c.line2);
  }
}

// An entry whose kind or indices name no value opens nothing.
TEST_F(EntryPanel, AnEntryThatNamesNoValueOpensNothing) {
  struct Case {
    int kind;
    int index;
    int row;
  };
  for (const Case c : {Case{0, 1, 1}, Case{8, 1, 1}, Case{1, 0, 0}, Case{1, 13, 0}, Case{2, 5, 0},
                       Case{2, 5, 3}, Case{3, 5, 0}, Case{7, 0, 1}, Case{7, 0, 5}}) {
    form.Entry.Kind = static_cast<EntryKind>(c.kind);  // 0 and 8 are no kind at all
    form.Entry.Index = c.index;
    form.Entry.Row = c.row;
    form.BtAngivVaerdiClick();
    EXPECT_TRUE(PanelClosed()) << c.kind << " " << c.index << " " << c.row;
    EXPECT_TRUE(Released()) << c.kind << " " << c.index << " " << c.row;
  }
}

}  // namespace
}  // namespace klangvirke
