// Where the keyboard focus goes when what a user works on changes: it stays
// on a shown, enabled control that makes sense, on the headless back end
// that shares the focus rules with the real window.
#include <gtest/gtest.h>

#include <string>

#include "platform/focus_order.h"
#include "platform/headless/keyboard.h"
#include "tests/support/headless_form.h"
#include "tests/support/param_names.h"

namespace klangvirke {
namespace {

using platform::Control;
using platform::Key;

class FocusKeeping : public ::testing::Test {
 protected:
  std::string FocusedName() const {
    const Control* focused = form.Form1.Focused();
    return focused != nullptr ? focused->Name() : "";
  }

  // A user's click, then time for every sequence it starts to run out.
  void ClickAndSettle(Control& control) {
    platform::FocusAndClick(form.Form1, control);
    window.clock.Advance(6000);
  }

  testing::HeadlessForm window{"."};
  TForm1& form = window.form;
  platform::Keyboard keys{form.Form1};
};

TEST_F(FocusKeeping, LydHasTheFocusAtTheStart) {
  window.clock.Advance(100);
  EXPECT_EQ(FocusedName(), "Button1");
  EXPECT_TRUE(platform::FocusIsUsable(form.Form1));
}

// The sound locks every choice, LYD and the preset buttons included; after
// it the control the user pressed has the focus again and takes keys.
TEST_F(FocusKeeping, TheButtonThatStartedASoundKeepsTheFocus) {
  for (Control* pressed :
       {static_cast<Control*>(&form.Button1), static_cast<Control*>(&form.BtKlaver),
        static_cast<Control*>(&form.BtEksempel1)}) {
    ClickAndSettle(*pressed);
    ASSERT_GT(window.sound.Played().size(), 0u) << pressed->Name();
    EXPECT_EQ(FocusedName(), pressed->Name());
    EXPECT_TRUE(platform::FocusIsUsable(form.Form1)) << pressed->Name();
  }
}

// The curve redraw that follows these changes leaves the focus where the
// user works.
TEST_F(FocusKeeping, ARedrawLeavesTheFocusOnTheControlInUse) {
  ClickAndSettle(form.Button2);  // to the extended model
  EXPECT_TRUE(form.GbSinCos.Shown());
  EXPECT_EQ(FocusedName(), "Button2");
  ClickAndSettle(form.Button2);  // and back
  EXPECT_EQ(FocusedName(), "Button2");

  form.Form1.SetFocus(&form.SBVibratoDybde);
  keys.Press(Key::Right);
  window.clock.Advance(200);
  EXPECT_EQ(form.SBVibratoDybde.Position(), 1);
  EXPECT_EQ(FocusedName(), "SBVibratoDybde");
}

struct EntryCase {
  const char* opener;  // the value panel that opens the entry
  const char* typed;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.opener << " takes \"" << c.typed << "\"";
}

class FocusAfterEntry : public FocusKeeping, public ::testing::WithParamInterface<EntryCase> {};

// After an accepted value, and after Escape, the value panel the entry was
// opened from has the focus, and Tab goes on from there.
TEST_P(FocusAfterEntry, GoesBackToTheValuePanel) {
  Control& opener = *form.Form1.Find(GetParam().opener);
  for (const Key closing : {Key::Enter, Key::Escape}) {
    platform::FocusAndClick(form.Form1, opener);
    ASSERT_TRUE(form.PlAngivVaerdi.Shown()) << opener.Name();
    keys.Type(GetParam().typed);
    keys.Press(closing);
    window.clock.Advance(200);
    EXPECT_FALSE(form.PlAngivVaerdi.Shown()) << opener.Name();
    EXPECT_EQ(FocusedName(), opener.Name());
    EXPECT_TRUE(platform::FocusIsUsable(form.Form1)) << opener.Name();
    keys.Press(Key::Tab);
    EXPECT_EQ(form.Form1.Focused(), platform::NextInTabChain(form.Form1, &opener, true));
  }
  EXPECT_TRUE(window.messages.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Window, FocusAfterEntry,
                         ::testing::Values(EntryCase{"P3", "40"}, EntryCase{"LbSek", "1000"},
                                           EntryCase{"LblToneEn", "220"},
                                           EntryCase{"LabelVibratodybde", "2.5"},
                                           EntryCase{"LabelVibratofrekvens", "5"}),
                         [](const auto& row) { return CaseName(row.param.opener, row.index); });

TEST_F(FocusKeeping, TheTutorialStartsWithTheFocusOnItsFirstControlAndGivesItBack) {
  window.clock.Advance(100);
  ClickAndSettle(form.BtVisFormler);
  ASSERT_TRUE(form.BtTilbage.Shown());
  EXPECT_TRUE(platform::FocusIsUsable(form.Form1)) << FocusedName();
  EXPECT_EQ(form.Form1.Focused(), platform::TabChain(form.Form1).front());
  ClickAndSettle(form.BtTilbage);
  ASSERT_TRUE(form.BtVisFormler.Shown());
  EXPECT_EQ(FocusedName(), "BtVisFormler");
}

}  // namespace
}  // namespace klangvirke
