// What a screen reader reads for the window's controls: the name of each,
// and the value as the window shows it, on the headless back end.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/focus_order.h"
#include "platform/headless/keyboard.h"
#include "tests/support/headless_form.h"
#include "tests/support/param_names.h"
#include "window/formula_words.h"

namespace klangvirke {
namespace {

using platform::Control;

// Compares accessible names and values with the Danish texts expected of them, in two ways. A
// table of Named rows drives one parameterized test, which looks each control up by its name in a
// newly started form. The WindowAccessibleValues tests then change captions, scroll sliders or
// open the value entry, and check that the accessible texts follow. A slider and the panel or
// label showing its value are expected to read alike.
struct Named {
  const char* control;
  const char* name;
  std::optional<const char*> value;  // none: the control has no value
};

void PrintTo(const Named& n, std::ostream* os) {
  *os << n.control << " named \"" << n.name << "\"";
  if (n.value) {
    *os << " with value \"" << *n.value << "\"";
  }
}

class WindowAccessibleNames : public ::testing::TestWithParam<Named> {
 protected:
  testing::HeadlessForm window{"."};
};

TEST_P(WindowAccessibleNames, AfterStartUp) {
  const Control* control = window.form.Form1.Find(GetParam().control);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->AccessibleName(), GetParam().name);
  const std::optional<std::string> value = control->AccessibleValue();
  // Asserts that both sides agree on having a value before either is dereferenced. A button row
  // holds nullopt and ends here, since an empty text would not count as having no value.
  ASSERT_EQ(value.has_value(), GetParam().value.has_value());
  if (value) {
    EXPECT_EQ(*value, *GetParam().value);
  }
}

// Values are the texts shown, not slider positions: SB3 reads 0.3 although it stands at 70. The
// row's index goes into the test name along with the control, as googletest needs the names within
// a suite to be unique.
INSTANTIATE_TEST_SUITE_P(
    Controls, WindowAccessibleNames,
    ::testing::Values(
        Named{"SBVol", "Volumen", "100"}, Named{"SBLength", "Tid (msek)", "2500"},
        Named{"LbSek", "Tid (msek)", "2500"}, Named{"SB3", "Partialtone 3", "0.3"},
        Named{"P3", "Partialtone 3", "0.3"}, Named{"Sb12", "Partialtone 12", "0"},
        Named{"SBToneEn", "Tone 1, frekvens", "440.0 Hz"},
        Named{"LblToneTo", "Tone 2, frekvens", "330.0 Hz"},
        Named{"PForsinkelse2", "Tone 2, starttid", "0"},
        Named{"PForsinkelse4", "Tone 4, starttid", "0"},
        Named{"SBVibratoDybde", "Vibratodybde", "0 Hz"},
        Named{"LabelVibratodybde", "Vibratodybde", "0 Hz"},
        Named{"SBVibratoFrekvens", "Vibratofrekvens", "0 Hz"},
        Named{"BtHelp1", "Hjælp: Lyd", std::nullopt},
        Named{"BtHelp3", "Hjælp: SampleRate", std::nullopt},
        Named{"BtHelp4", "Hjælp: Partialtoner (overtoner)  - den simple udgave", std::nullopt},
        Named{"BtHelp7", "Hjælp: Vibrato - dæmpning", std::nullopt},
        Named{"BtVisFormler", "Vis formler (g(x)=)", std::nullopt},
        Named{"Button1", "LYD", std::nullopt}, Named{"RBToToner", "To toner", std::nullopt},
        Named{"CheckboxLyd", "Udelad lyden", std::nullopt}, Named{"GbLyd", "Lyd", std::nullopt},
        Named{"BtLukNySinCos", "LUK", std::nullopt}),
    [](const auto& row) { return CaseName(row.param.control, row.index); });

// The window is named after the program, whatever its title holds; each
// group of choices is named as a whole, its second line included, and the
// line itself is passed over.
TEST(WindowChoiceGroups, AreNamedWhole) {
  testing::HeadlessForm window{"."};
  TForm1& form = window.form;
  EXPECT_EQ(form.Form1.AccessibleName(), "Klangvirke");
  EXPECT_NE(form.Form1.Caption(), "Klangvirke");  // the title keeps its spacing and maker
  struct Group {
    const platform::RadioButton& radio;
    const char* name;
  };
  for (const Group& group :
       {Group{form.RBEnToner, "Antal toner"}, Group{form.RBFireToner, "Antal toner"},
        Group{form.RbSNej, "Sinustone eller sammensat tone"},
        Group{form.RbSIJa, "Indhyldning (volumen)"}, Group{form.RbSIVNej, "Vibrato"},
        Group{form.RbSIVIJa, "Vibrato-dæmpning (Vibrato-indhyldning)"}}) {
    EXPECT_EQ(group.radio.GroupName(), group.name) << group.radio.Name();
  }
  EXPECT_TRUE(form.Label4.AccessibleHidden());
  EXPECT_TRUE(form.Label7.AccessibleHidden());
  EXPECT_FALSE(form.LbVol.AccessibleHidden());
}

// The tutorial's formula reads as one text in words, on its first piece,
// which Tab reaches; the pieces and their small labels are passed over.
// The graph says what its curve does.
TEST(TutorialFormula, ReadsAsWordsOnItsFirstPiece) {
  testing::HeadlessForm window{"."};
  TForm1& form = window.form;
  EXPECT_EQ(FormulaInWords(form), "");
  form.BtVisFormlerClick();
  window.clock.Advance(500);
  form.RbSJa.UserClick();   // a composite tone
  form.RbSIJa.UserClick();  // with an envelope
  window.clock.Advance(5000);
  ASSERT_TRUE(form.F1.Shown());
  const std::string words =
      "g af x er lig I af x gange summen fra i lig 1 til uendelig af i gange a i gange sinus af i "
      "gange 2 pi gange frek gange x plus i gange b i gange cosinus af i gange 2 pi gange frek "
      "gange x";
  EXPECT_EQ(form.F1.AccessibleName(), words);
  const auto chain = platform::TabChain(form.Form1);
  EXPECT_NE(std::find(chain.begin(), chain.end(), &form.F1), chain.end());
  for (const platform::Control* hidden : std::initializer_list<const platform::Control*>{
           &form.F2, &form.F3, &form.F3Label1, &form.F3Label2, &form.F5, &form.F5label,
           &form.Label8, &form.LabelHVOR, &form.F11Label}) {
    EXPECT_TRUE(hidden->AccessibleHidden()) << hidden->Name();
    EXPECT_EQ(std::find(chain.begin(), chain.end(), hidden), chain.end()) << hidden->Name();
  }
  const std::vector<platform::Figure> figures = form.Form1.DescribeFigures();
  EXPECT_EQ(figures[3].description,
            "Kurven er en sammensat svingning, der gentager samme form i hver periode; "
            "udsvingene vokser fra 0, holder sig og aftager igen mod slutningen.");

  // With vibrato the second line joins in.
  form.RbSIVJa.UserClick();
  window.clock.Advance(5000);
  EXPECT_NE(form.F1.AccessibleName().find(" hvor frek af x er lig grundfrek plus vibratodybde"),
            std::string::npos)
      << form.F1.AccessibleName();
}

class WindowAccessibleValues : public ::testing::Test {
 protected:
  testing::HeadlessForm window{"."};
  // Bound to the form inside window, so window has to be declared first.
  TForm1& form = window.form;
};

// The extended model's sliders and panels, whose captions the model switch
// writes: each slider reads the panel below it.
TEST_F(WindowAccessibleValues, TheExtendedModelsSlidersReadTheirOwnColumnsPanel) {
  // The panel whose caption the control must read; in the rows for a panel, that is the control
  // itself.
  struct Column {
    const Control& control;
    const char* name;
    const platform::Panel& shownBy;
  };
  const Column columns[] = {
      {form.SbSinCos13, "Sinus-del, partialtone 3", form.PSinCos13},
      {form.PSinCos13, "Sinus-del, partialtone 3", form.PSinCos13},
      {form.SbSincos110, "Sinus-del, partialtone 10", form.PSinCos110},
      {form.SbSinCos212, "Cosinus-del, partialtone 12", form.PSinCos212},
      {form.PsinCos210, "Cosinus-del, partialtone 10", form.PsinCos210},
      {form.PSinCos31, "Samlet, partialtone 1", form.PSinCos31},
  };
  // The captions are written without moving a slider, so a value worked out from the position
  // would not match. The table holds references, so the loop below sees the new captions.
  form.PSinCos13.SetCaption("0.25");
  form.PSinCos212.SetCaption("-1");
  for (const Column& column : columns) {
    EXPECT_EQ(column.control.AccessibleName(), column.name) << column.control.Name();
    EXPECT_EQ(column.control.AccessibleValue(), std::optional(column.shownBy.Caption()))
        << column.control.Name();
  }
  // The loop compares with whatever the panel holds; this pins the actual text once.
  EXPECT_EQ(form.SbSinCos13.AccessibleValue(), std::optional<std::string>("0.25"));
}

TEST_F(WindowAccessibleValues, FollowWhatTheValuePanelShows) {
  // Position 31 is level 100 - 31 = 69 hundredths, and the slider and its panel both read 0.69.
  form.SB3.UserScroll(31);
  EXPECT_EQ(form.SB3.AccessibleValue(), std::optional<std::string>("0.69"));
  EXPECT_EQ(form.P3.AccessibleValue(), std::optional<std::string>("0.69"));
  // The frequency bar counts in tenths of a hertz, so 2205 reads as 220.5 Hz.
  form.SBToneEn.UserScroll(2205);
  EXPECT_EQ(form.SBToneEn.AccessibleValue(), std::optional<std::string>("220.5 Hz"));
  form.SBVol.UserScroll(42);
  EXPECT_EQ(form.SBVol.AccessibleValue(), std::optional<std::string>("42"));
}

TEST_F(WindowAccessibleValues, TheEntryEditIsNamedByItsPromptAndReadsItsText) {
  platform::FocusAndClick(form.Form1, form.LbSek);
  ASSERT_TRUE(form.PlAngivVaerdi.Shown());
  EXPECT_EQ(form.EdNySinCos.AccessibleName(), "Angiv antal msek tonen skal vare.");
  EXPECT_EQ(form.EdNySinCos.AccessibleValue(), std::optional<std::string>("2500"));

  // A partial's value panel stays unlocked while the entry is open.
  platform::FocusAndClick(form.Form1, form.P3);
  // The second click switches the open entry to the partial, and prompt and text change together.
  // The text is the level in hundredths, 30 for 0.3, and not the bar's own position of 70.
  EXPECT_EQ(form.EdNySinCos.AccessibleName(),
            "Angiv Scrollbarens position ved at taste et tal mellem 0 og 100.");
  EXPECT_EQ(form.EdNySinCos.AccessibleValue(), std::optional<std::string>("30"));
}

}  // namespace
}  // namespace klangvirke
