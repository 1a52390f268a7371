// The control tables and the start-up layout step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/recording_message_box.h"
#include "platform/headless/recording_sound_service.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

using platform::Bevel;
using platform::Control;
using platform::ControlKind;

// Gives each test a form of its own, wired to recorders for messages and sound. FormCreate is
// deliberately not run here: some tests look at the form before it has started, so a test or a
// derived fixture calls it when it wants the started window.
class WindowTest : public ::testing::Test {
 protected:
  // The recorders are declared ahead of the form because members are initialised in declaration
  // order and the form's initialiser is handed both. Destruction runs backwards, so they also
  // outlive the form.
  platform::RecordingMessageBox messages;
  platform::RecordingSoundService sound;
  TForm1 form{FormServices{messages, sound, "."}};
};

// --- control tables ---------------------------------------------

using ControlTables = WindowTest;

// The tables are one-based: entry n belongs to control number n, while the name lists below start
// at 0 and are read at n - 1. Constructing the form leaves the sampled entries null, and
// BtnGivNavnClick is the step that fills them.
TEST_F(ControlTables, AreEmptyUntilFilledAndThenHoldTheirMembersInNumberOrder) {
  EXPECT_EQ(form.PartialSlider[1], nullptr);
  EXPECT_EQ(form.SinCosPanel[3][12], nullptr);

  form.BtnGivNavnClick();

  // Names are compared exactly and their letter case changes within a series, from SB9 to Sb10
  // here and from Cb1 to cb2 below, so they are written out instead of being built from the
  // number.
  const std::vector<std::string> partialSliders = {"SB1", "SB2", "SB3", "SB4",  "SB5",  "SB6",
                                                   "SB7", "SB8", "SB9", "Sb10", "Sb11", "Sb12"};
  const std::vector<std::string> cbPanels = {"Cb1", "cb2", "cb3", "cb4",  "cb5",  "cb6",
                                             "cb7", "cb8", "cb9", "cb10", "cb11", "cb12"};
  for (int n = 1; n <= 12; ++n) {
    const std::string number = std::to_string(n);
    EXPECT_EQ(form.PartialSlider[n]->Name(), partialSliders[n - 1]);
    EXPECT_EQ(form.PartialPanel[n]->Name(), "P" + number);
    EXPECT_EQ(form.BarPanel[n]->Name(), "Lb" + number);
    EXPECT_EQ(form.CbPanel[n]->Name(), cbPanels[n - 1]);
  }
  // These samples take names whose case departs from their neighbours' or whose row and number run
  // together: row 1, number 10 is SbSincos110, and row 2, number 12 is SbSinCos212.
  EXPECT_EQ(form.FormulaPanel[10]->Name(), "f10");
  EXPECT_EQ(form.FormulaPanel[12]->Name(), "F12");
  EXPECT_EQ(form.SinCosSlider[1][10]->Name(), "SbSincos110");
  EXPECT_EQ(form.SinCosSlider[2][12]->Name(), "SbSinCos212");
  EXPECT_EQ(form.SinCosPanel[1][12]->Name(), "PsinCos112");
  EXPECT_EQ(form.SinCosPanel[2][10]->Name(), "PsinCos210");
  EXPECT_EQ(form.SinCosPanel[3][7]->Name(), "PSinCos37");
}

// Row 2 holds the cosine sliders and row 1 the sine sliders. Both rows are moved, but only row 2
// may come back to 0, and only the sliders that really change position may report it.
TEST_F(ControlTables, ResetPutsMovedCosineSlidersBackAndRunsTheirChangeOperation) {
  // Besides starting the window, this fills SinCosSlider, which the loop below dereferences.
  form.FormCreate();
  form.SbSinCos22.SetPosition(-40);
  form.SbSinCos29.SetPosition(75);
  form.SbSinCos212.SetPosition(100);
  form.SbSinCos13.SetPosition(-60);
  form.SbSincos110.SetPosition(30);

  // Recording begins after the sliders have been moved, so the list holds only changes caused by
  // the reset.
  std::vector<std::string> changed;
  for (int row = 1; row <= 2; ++row) {
    for (int n = 1; n <= 12; ++n) {
      platform::ScrollBar* slider = form.SinCosSlider[row][n];
      // The slider pointer is captured by value because the loop variable is gone when the handler
      // runs, whereas the list is captured by reference so that all 24 handlers append to the same
      // one.
      slider->OnChange = [&changed, slider] { changed.push_back(slider->Name()); };
    }
  }

  form.BtnGivNavnClick();

  // The vector comparison fixes the order as well as the membership: the moved sliders report by
  // rising number, and the nine cosine sliders already at 0 stay silent.
  EXPECT_EQ(changed, (std::vector<std::string>{"SbSinCos22", "SbSinCos29", "SbSinCos212"}));
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(form.SinCosSlider[2][n]->Position(), 0) << n;
  }
  // The sine sliders keep the positions set above, and their handlers left no entry in the list.
  EXPECT_EQ(form.SbSinCos13.Position(), -60);
  EXPECT_EQ(form.SbSincos110.Position(), 30);

  // At a start with every cosine slider at 0 nothing runs.
  changed.clear();
  form.BtnGivNavnClick();
  EXPECT_TRUE(changed.empty());
}

// Disables both halves of each column, slider and value panel, and expects BtnGivNavnClick to
// bring both back along with the raised edge.
TEST_F(ControlTables, ResetEnablesDisabledSimpleSlidersAndRaisesTheirValuePanels) {
  form.FormCreate();
  for (int n = 1; n <= 12; ++n) {
    form.PartialSlider[n]->SetEnabled(false);
    form.PartialPanel[n]->SetEnabled(false);
    // Even columns start flat and odd ones lowered, so the expected raised edge cannot be left
    // over from the setup and has to be reached from either of the other two styles.
    form.PartialPanel[n]->SetBevelOuter(n % 2 == 0 ? Bevel::None : Bevel::Lowered);
  }

  form.BtnGivNavnClick();

  for (int n = 1; n <= 12; ++n) {
    EXPECT_TRUE(form.PartialSlider[n]->Enabled()) << n;
    EXPECT_TRUE(form.PartialPanel[n]->Enabled()) << n;
    EXPECT_EQ(form.PartialPanel[n]->BevelOuter(), Bevel::Raised) << n;
  }
}

// --- the layout step ---------------------------------------------

class LayoutStep : public WindowTest {
 protected:
  // Each LayoutStep test begins with a window whose tables are filled and whose layout has been
  // applied once, so a later BtnGivPladsClick is a second run.
  void SetUp() override { form.FormCreate(); }
};

// The sliders stand 42 pixels apart, but panels and headings follow rounded offsets, so their
// distance to the slider is not constant. The absolute places are checked first and the distances
// after them: column 8 has its slider at 356, its heading at 367 (11 further right) and its panel
// at 348 (8 to the left).
TEST_F(LayoutStep, NumberHeadingsAndValuePanelsTakeTheirRoundedColumnOffsets) {
  const int sliderLefts[] = {62, 104, 146, 188, 230, 272, 314, 356, 398, 440, 482, 524};
  const int panelLefts[] = {52, 94, 137, 179, 221, 263, 305, 348, 390, 432, 474, 516};
  const int headingLefts[] = {74, 116, 158, 200, 242, 284, 326, 367, 409, 451, 493, 535};
  for (int n = 1; n <= 12; ++n) {
    const int slider = form.PartialSlider[n]->Left();
    const int panel = form.PartialPanel[n]->Left();
    const int heading = form.BarPanel[n]->Left();
    EXPECT_EQ(slider, sliderLefts[n - 1]) << n;
    EXPECT_EQ(panel, panelLefts[n - 1]) << n;
    EXPECT_EQ(heading, headingLefts[n - 1]) << n;
    // Headings at columns 8..12 stand one pixel further left of their slider.
    EXPECT_EQ(heading - slider, n <= 7 ? 12 : 11) << n;
    // Value panels of columns 3..7 one pixel, of 8..12 two pixels further right.
    EXPECT_EQ(panel - slider, n <= 2 ? -10 : n <= 7 ? -9 : -8) << n;
    // The cosine headings and the extended columns line up with them.
    EXPECT_EQ(form.CbPanel[n]->Left(), heading) << n;
    EXPECT_EQ(form.SinCosSlider[1][n]->Left(), slider) << n;
    EXPECT_EQ(form.SinCosSlider[2][n]->Left(), slider) << n;
    // The three rows of extended value panels share the column places of the simple panels and
    // differ only in height on the page, which is checked just below.
    for (int row = 1; row <= 3; ++row) {
      EXPECT_EQ(form.SinCosPanel[row][n]->Left(), panel) << row << " " << n;
    }
    EXPECT_EQ(form.SinCosPanel[1][n]->Top(), 108);
    EXPECT_EQ(form.SinCosPanel[2][n]->Top(), 268);
    EXPECT_EQ(form.SinCosPanel[3][n]->Top(), 308);
    EXPECT_EQ(form.BarPanel[n]->Caption(), std::to_string(n));
    EXPECT_EQ(form.CbPanel[n]->Caption(), std::to_string(n));
    EXPECT_EQ(form.BarPanel[n]->BevelOuter(), Bevel::None);
    // The cosine headings belong to the extended view, so they are placed and numbered here but
    // must stay hidden while the simple view is up.
    EXPECT_FALSE(form.CbPanel[n]->Visible());
  }
}

// Each button is checked against its group's width and against a fixed number, so a group that
// changes width together with its button is still noticed. GbLyd is 210 wide, which gives 210 - 36
// = 174.
TEST_F(LayoutStep, HelpButtonsStandAtTheRightOfTheirGroups) {
  struct Case {
    platform::BitmapButton* button;
    platform::GroupBox* group;
    int left;
  };
  const Case cases[] = {
      {&form.BtHelp1, &form.GbLyd, 174},       {&form.BtHelp2, &form.GbFrekvens, 314},
      {&form.BtHelp3, &form.GbSampleRate, 44}, {&form.BtHelp4, &form.GbPar, 628},
      {&form.BtHelp5, &form.GbSinCos, 628},    {&form.BtHelp6, &form.GbIndhyldning, 174},
      {&form.BtHelp7, &form.GbVibrato, 407},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.button->Parent(), c.group) << c.button->Name();
    EXPECT_EQ(c.button->Left(), c.group->Width() - 36) << c.button->Name();
    EXPECT_EQ(c.button->Left(), c.left) << c.button->Name();
    EXPECT_EQ(c.button->Top(), 14) << c.button->Name();
  }
}

// Several places are computed from other controls, so their result depends on what those controls
// hold when the step runs. The test checks the results after start-up and then changes one source
// to see the dependent control follow.
TEST_F(LayoutStep, ReadsTheValuesOfOtherControlsAsTheyStand) {
  EXPECT_EQ(form.LbY2.Left(), 257);  // 28 + 389 - 160
  EXPECT_EQ(form.CheckboxLyd.Left(), 495);
  EXPECT_EQ(form.CheckboxLyd.Top(), 417);
  EXPECT_EQ(form.BtTilbage.Top(), 415);
  EXPECT_EQ(form.BtEksempel2.Left(), 292);
  EXPECT_EQ(form.LEks2a.Left(), 280);
  EXPECT_EQ(form.LEks1.Top(), 9);
  // Compared with the other group instead of a number, because what matters is that the two left
  // edges line up.
  EXPECT_EQ(form.GbVibrato.Left(), form.GbFrekvens.Left());

  // BtnSkiftVibratoFunk takes the top of BtnSkiftBaereFunk, which the step
  // itself does not place.
  form.BtnSkiftBaereFunk.SetTop(30);
  // The step has to run again before the new top can show: places are taken over when it runs, not
  // continuously.
  form.BtnGivPladsClick();
  EXPECT_EQ(form.BtnSkiftVibratoFunk.Top(), 30);
}

// Both captions are first set to other numbers, so the expected text can only come from the second
// run of the step.
TEST_F(LayoutStep, CurveLabelsReadCurveNumberOne) {
  form.LbIndhyldKurveNr.SetCaption("Kurve nr 7");
  form.LbVibratoKurveNr.SetCaption("Kurve nr 0");
  form.BtnGivPladsClick();
  EXPECT_EQ(form.LbIndhyldKurveNr.Caption(), "Kurve nr 1");
  EXPECT_EQ(form.LbVibratoKurveNr.Caption(), "Kurve nr 1");
}

// The sliders work upside down: the level is 100 minus the position, and the caption shows it as a
// fraction of 1. Position 50 gives level 50 and the text 0.5, position 75 gives 25 and 0.25, and
// position 100 gives 0.
TEST_F(LayoutStep, EveryValuePanelShowsItsSlidersLevel) {
  for (int n = 1; n <= 12; ++n) {
    form.PartialPanel[n]->SetCaption("?");
  }
  form.BtnGivPladsClick();
  const char* levels[] = {"1", "0.5", "0.3", "0.25", "0.2", "0.1", "0", "0", "0", "0", "0", "0"};
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(form.PartialPanel[n]->Caption(), levels[n - 1]) << n;
    // Ties the stored setting to the slider as well, so caption, slider and Settings must agree
    // for each partial.
    EXPECT_EQ(form.Settings.PartialLevel[kSineRow][n], 100 - form.PartialSlider[n]->Position());
  }
}

// A click operation must run only when the layout step really changes a choice. The counters
// replace the three UDEN buttons' own handlers, so the test sees the calls without their usual
// effects.
TEST_F(LayoutStep, TutorialChoicesRunOnlyTheClicksOfButtonsThatWereUnchecked) {
  int nejClicks = 0;
  int vibratoNejClicks = 0;
  int dampingNejClicks = 0;
  form.RbSINej.OnClick = [&] { ++nejClicks; };
  form.RbSIVNej.OnClick = [&] { ++vibratoNejClicks; };
  form.RbSIVINej.OnClick = [&] { ++dampingNejClicks; };

  // All three already checked: nothing runs.
  form.BtnGivPladsClick();
  // The counters only ever go up, so a sum of 0 means that each of them is 0.
  EXPECT_EQ(nejClicks + vibratoNejClicks + dampingNejClicks, 0);

  // Each "MED" choice made: each "UDEN" button runs its click once.
  for (platform::RadioButton* yes : {&form.RbSIJa, &form.RbSIVJa, &form.RbSIVIJa}) {
    // The MED buttons start disabled, so they are enabled before being checked. Checking one takes
    // the mark from the UDEN button beside it, which gives the layout step something to change
    // back.
    yes->SetEnabled(true);
    yes->SetChecked(true);
  }
  form.BtnGivPladsClick();
  EXPECT_EQ(nejClicks, 1);
  EXPECT_EQ(vibratoNejClicks, 1);
  EXPECT_EQ(dampingNejClicks, 1);
  for (platform::RadioButton* yes : {&form.RbSIJa, &form.RbSIVJa, &form.RbSIVIJa}) {
    // Going back to the UDEN choice must also lock the MED button again, as at start-up.
    EXPECT_FALSE(yes->Checked()) << yes->Name();
    EXPECT_FALSE(yes->Enabled()) << yes->Name();
  }
  EXPECT_TRUE(form.RbSINej.Checked());
  EXPECT_TRUE(form.RbSIVNej.Checked());
  EXPECT_TRUE(form.RbSIVINej.Checked());
}

// Adds no SetUp, unlike LayoutStep, so a test can attach handlers before FormCreate runs for the
// first time.
class FirstStart : public WindowTest {};

// Listens to all eight tutorial choices while the window starts. The list must match in content
// and order, so an extra click, a missing one or a swap of the two would fail.
TEST_F(FirstStart, OnlyRbSINejAndRbSIVINejRunTheirClicks) {
  std::vector<std::string> clicks;
  for (platform::RadioButton* choice :
       {&form.RbSNej, &form.RbSJa, &form.RbSINej, &form.RbSIJa, &form.RbSIVNej, &form.RbSIVJa,
        &form.RbSIVINej, &form.RbSIVIJa}) {
    // Attached before FormCreate, since the clicks of interest happen inside it. The button
    // pointer is copied into the handler because the loop variable does not outlive the loop.
    choice->OnClick = [&clicks, choice] { clicks.push_back(choice->Name()); };
  }
  int enTonerClicks = 0;
  form.RBEnToner.OnClick = [&] { ++enTonerClicks; };

  form.FormCreate();

  EXPECT_EQ(clicks, (std::vector<std::string>{"RbSINej", "RbSIVINej"}));
  EXPECT_EQ(enTonerClicks, 0);  // already checked as designed
  EXPECT_EQ(form.Settings.ToneCount, 1);
}

// What the layout step decides about a control.
struct Layout {
  // Used to match up and report controls: a failure prints it, and because it takes part in the
  // comparison, a changed control order shows up as well.
  std::string name;
  int left, top, width, height;
  // Only radio buttons fill in checked. LayoutOf stores false for the other kinds, so the field
  // never makes two of those differ.
  bool visible, enabled, checked;
  Bevel bevel;
  // The defaulted comparison covers every member, so a field added to the struct is compared
  // without further work. Captions are not among the members and need checks of their own.
  bool operator==(const Layout&) const = default;
};

// GoogleTest finds this operator through the namespace of Layout and uses it in failure messages,
// where a struct without one would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const Layout& l) {
  return out << l.name << " at " << l.left << "," << l.top << " " << l.width << "x" << l.height
             << (l.visible ? " shown" : " hidden") << (l.enabled ? "" : " disabled")
             << (l.checked ? " checked" : "") << " bevel " << static_cast<int>(l.bevel);
}

// Takes the window first and then its controls in the order of AllControls. Two results can be
// compared index by index only because they come from the same window with the same set of
// controls.
std::vector<Layout> LayoutOf(const platform::Window& window) {
  std::vector<Layout> result;
  result.push_back({window.Name(), window.Left(), window.Top(), window.Width(), window.Height(),
                    window.Visible(), window.Enabled(), false, Bevel::None});
  for (const Control* c : window.AllControls()) {
    // The kind is tested before the cast: static_cast does no check of its own, and Checked may
    // only be read from a radio button here.
    const bool checked = c->Kind() == ControlKind::RadioButton &&
                         static_cast<const platform::RadioButton*>(c)->Checked();
    // Panels are the only kind whose edge is recorded; the rest get Bevel::None as a neutral
    // value.
    const Bevel bevel = c->Kind() == ControlKind::Panel
                            ? static_cast<const platform::Panel*>(c)->BevelOuter()
                            : Bevel::None;
    result.push_back({c->Name(), c->Left(), c->Top(), c->Width(), c->Height(), c->Visible(),
                      c->Enabled(), checked, bevel});
  }
  return result;
}

// Moves a control by 7 and 5 pixels and passes its size through unchanged, so a control that is
// only placed by the layout step is not resized by accident.
void Shift(Control& c) {
  c.SetBounds(c.Left() + 7, c.Top() + 5, c.Width(), c.Height());
}
// The counterpart of Shift: changes only the size and keeps the place, for controls whose size the
// layout step sets too.
void Grow(Control& c) {
  c.SetBounds(c.Left(), c.Top(), c.Width() + 3, c.Height() + 4);
}

// Takes a snapshot after start-up, disturbs the window widely, runs the step once more and expects
// the snapshot back. Whatever is disturbed here must be something the step restores, so a control
// added to one of the lists below needs a matching line in the step.
TEST_F(LayoutStep, OnAUsedWindowBringsPlacesAndVisibilityBack) {
  // SetUp has already run FormCreate, so this is the state the start-up leaves, before anything is
  // touched.
  const std::vector<Layout> started = LayoutOf(form.Form1);

  // Use the window: another tone count and other tutorial choices, things
  // shown that start hidden and hidden that start shown, and everything the
  // step places moved and everything it sizes resized.
  form.RBFireToner.SetChecked(true);
  // The same three choices as in the tutorial test: enabled first, then checked. The snapshot
  // holds both flags, so each must return to disabled and unchecked.
  for (platform::RadioButton* yes : {&form.RbSIJa, &form.RbSIVJa, &form.RbSIVIJa}) {
    yes->SetEnabled(true);
    yes->SetChecked(true);
  }
  for (Control* c : std::initializer_list<Control*>{
           &form.PlFjernAlt, &form.LbGrafInf1, &form.LbGrafInf2, &form.LabelHVOR,
           &form.PlVaelgFoerst, &form.GbS, &form.GbSI, &form.Gbsiv, &form.GbSIVI, &form.BtSavtak,
           &form.BtTrekant, &form.BtFirkant, &form.BtTilbage}) {
    c->SetVisible(true);
  }
  // The opposite direction: these controls are visible in the snapshot, so the step must show them
  // again and not merely hide others.
  for (Control* c : std::initializer_list<Control*>{&form.GbFrekvens, &form.SBToneEn,
                                                    &form.LblToneEn, &form.plHelp0}) {
    c->SetVisible(false);
  }
  // The window is the first entry of the snapshot, so its own place and size must come back as
  // well.
  form.Form1.SetBounds(0, 0, 972, 769);
  for (Control* c : std::initializer_list<Control*>{&form.PlFjernAlt,
                                                    &form.LbGrafInf1,
                                                    &form.LbGrafInf2,
                                                    &form.LabelHVOR,
                                                    &form.PlVaelgFoerst,
                                                    &form.GbS,
                                                    &form.GbSI,
                                                    &form.Gbsiv,
                                                    &form.GbSIVI,
                                                    &form.LbVol,
                                                    &form.LbTid,
                                                    &form.SBVol,
                                                    &form.SBLength,
                                                    &form.LbSek,
                                                    &form.Button1,
                                                    &form.GbLyd,
                                                    &form.GbForsinkelse,
                                                    &form.PForsinkelse2,
                                                    &form.PForsinkelse3,
                                                    &form.PForsinkelse4,
                                                    &form.GbFrekvens,
                                                    &form.RBEnToner,
                                                    &form.RBToToner,
                                                    &form.RBTreToner,
                                                    &form.RBFireToner,
                                                    &form.SBToneEn,
                                                    &form.SBToneTo,
                                                    &form.SBToneTre,
                                                    &form.SBToneFire,
                                                    &form.LblToneEn,
                                                    &form.LblToneTo,
                                                    &form.LblToneTre,
                                                    &form.LblToneFire,
                                                    &form.PInstrumentInf,
                                                    &form.LInstrumentInf1,
                                                    &form.LInstrumentInf2,
                                                    &form.BtSinus,
                                                    &form.BtTrompet,
                                                    &form.BtCla,
                                                    &form.BtFlute,
                                                    &form.BtKlaver,
                                                    &form.BtViolin,
                                                    &form.BtDefault,
                                                    &form.BtSavtak,
                                                    &form.BtTrekant,
                                                    &form.BtFirkant,
                                                    &form.BtReset,
                                                    &form.BtVisFormler,
                                                    &form.BtTilbage,
                                                    &form.CheckboxLyd,
                                                    &form.Button2,
                                                    &form.GbPar,
                                                    &form.LbSinCosSamletOvertone,
                                                    &form.LbSin,
                                                    &form.LbSin2,
                                                    &form.LbCos,
                                                    &form.LbCos2,
                                                    &form.PlAngivVaerdi,
                                                    &form.PlAngivVaerdi2,
                                                    &form.PFjernGraf,
                                                    &form.GbSinCos,
                                                    &form.Panel1,
                                                    &form.GbIndhyldning,
                                                    &form.BtnSkiftBaereFunkMBesked,
                                                    &form.LbTid1,
                                                    &form.LbTid2,
                                                    &form.LbY1,
                                                    &form.LbY2,
                                                    &form.LbIndhyldKurveNr,
                                                    &form.BtEksempel1,
                                                    &form.BtEksempel2,
                                                    &form.LEks1,
                                                    &form.LEks2a,
                                                    &form.GbVibrato,
                                                    &form.BtnSkiftVibratoFunk,
                                                    &form.LbVibratodybde,
                                                    &form.SBVibratoDybde,
                                                    &form.LabelVibratodybde,
                                                    &form.LbVibratofrekvens,
                                                    &form.SBVibratoFrekvens,
                                                    &form.LabelVibratofrekvens,
                                                    &form.LbVibratoKurveNr,
                                                    &form.Panel2,
                                                    &form.BtHelp1,
                                                    &form.BtHelp2,
                                                    &form.BtHelp3,
                                                    &form.BtHelp4,
                                                    &form.BtHelp5,
                                                    &form.BtHelp6,
                                                    &form.BtHelp7,
                                                    &form.plHelp0}) {
    // Children appear in the list beside their parents. Places are relative to the parent, so
    // moving a group does not make up for moving a control inside it, and each has to be put back
    // by itself.
    Shift(*c);
  }
  for (Control* c : std::initializer_list<Control*>{
           &form.PlFjernAlt, &form.GbLyd, &form.GbSampleRate, &form.GbForsinkelse, &form.GbFrekvens,
           &form.GbPar, &form.PlAngivVaerdi, &form.PlAngivVaerdi2, &form.PFjernGraf, &form.GbSinCos,
           &form.GbIndhyldning, &form.GbVibrato, &form.Panel2}) {
    Grow(*c);
  }
  for (int n = 1; n <= 12; ++n) {
    platform::Panel& piece = *form.FormulaPanel[n];
    // Formula pieces are moved down only. Their left edge and size are left alone, while
    // visibility and edge style are disturbed along with the top.
    piece.SetTop(piece.Top() + 5);
    piece.SetVisible(true);
    piece.SetBevelOuter(Bevel::Raised);
    for (Control* c : std::initializer_list<Control*>{
             form.PartialSlider[n], form.PartialPanel[n], form.BarPanel[n], form.CbPanel[n],
             form.SinCosSlider[1][n], form.SinCosSlider[2][n], form.SinCosPanel[1][n],
             form.SinCosPanel[2][n], form.SinCosPanel[3][n]}) {
      Shift(*c);
    }
    for (Control* c :
         std::initializer_list<Control*>{form.BarPanel[n], form.CbPanel[n], form.SinCosPanel[1][n],
                                         form.SinCosPanel[2][n], form.SinCosPanel[3][n]}) {
      Grow(*c);
    }
    // The sliders get a new height only, and the simple value panels below a new width only; the
    // snapshot expects the old measures back.
    form.PartialSlider[n]->SetHeight(80);
    form.SinCosSlider[1][n]->SetHeight(80);
    form.SinCosSlider[2][n]->SetHeight(80);
    form.PartialPanel[n]->SetWidth(40);
    form.CbPanel[n]->SetVisible(true);
    form.BarPanel[n]->SetBevelOuter(Bevel::Lowered);
    form.CbPanel[n]->SetBevelOuter(Bevel::Raised);
    form.BarPanel[n]->SetCaption("x");
    form.CbPanel[n]->SetCaption("y");
  }

  form.BtnGivPladsClick();

  const std::vector<Layout> again = LayoutOf(form.Form1);
  // Fatal on purpose: the loop below indexes both lists with the same i, so unequal lengths would
  // read past the end of one.
  ASSERT_EQ(again.size(), started.size());
  for (std::size_t i = 0; i < started.size(); ++i) {
    EXPECT_EQ(again[i], started[i]);
  }
  EXPECT_EQ(form.Settings.ToneCount, 1);
  // Layout carries no captions, so the numbers overwritten with x and y above are checked here.
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(form.BarPanel[n]->Caption(), std::to_string(n));
    EXPECT_EQ(form.CbPanel[n]->Caption(), std::to_string(n));
  }
}

}  // namespace
}  // namespace klangvirke
