#include "window/accessible_names.h"

#include <string>

#include "window/columns.h"
#include "window/drawing_descriptions.h"
#include "window/formula_words.h"

namespace klangvirke {
namespace {

// The names marked KLANGVIRKE_TEXT are looked up under this context.
constexpr const char* kTextContext = "ScreenReader";

std::string Tr(const TForm1& f, const char* source, const std::string& number) {
  return f.Services.texts.Translate(kTextContext, source, {number});
}

// A scroll bar and the value panel beside it share one name, and both read
// the panel's caption as their value. The bar's number is read in the
// panel's units.
void NameSliderAndPanel(platform::ScrollBar& slider, platform::Panel& panel,
                        const std::string& name, platform::ValueScale scale = {}) {
  slider.SetAccessibleName(name);
  slider.SetValueShownBy(&panel);
  slider.SetScale(scale);
  panel.SetAccessibleName(name);
  panel.SetValueShownBy(&panel);
}

// Tenths of a hertz, shown in hertz.
constexpr platform::ValueScale kTenths{0, 0.1};
// A simple partial's slider stands upside down: the top is the level 1.
constexpr platform::ValueScale kUpsideDownHundredths{1, -0.01};
// A sine or cosine part's slider: the top is 1, the bottom -1.
constexpr platform::ValueScale kNegatedHundredths{0, -0.01};

void NamePanel(platform::Panel& panel, const std::string& name) {
  panel.SetAccessibleName(name);
  panel.SetValueShownBy(&panel);
}

void NameSoundControls(TForm1& f) {
  f.SBVol.SetAccessibleName(f.LbVol.Caption());  // its value is its position
  NameSliderAndPanel(f.SBLength, f.LbSek, f.LbTid.Caption());
  NameSliderAndPanel(f.SBVibratoDybde, f.LabelVibratodybde, f.LbVibratodybde.Caption(), kTenths);
  NameSliderAndPanel(f.SBVibratoFrekvens, f.LabelVibratofrekvens, f.LbVibratofrekvens.Caption());
}

void NameTones(TForm1& f) {
  for (int tone = 1; tone <= 4; ++tone) {
    const std::string number = std::to_string(tone);
    NameSliderAndPanel(f.ToneSlider(tone), f.TonePanel(tone),
                       Tr(f, KLANGVIRKE_TEXT("ScreenReader", "Tone %1, frekvens"), number),
                       kTenths);
    if (tone >= 2) {
      NamePanel(f.StartPanel(tone),
                Tr(f, KLANGVIRKE_TEXT("ScreenReader", "Tone %1, starttid"), number));
    }
  }
}

void NamePartials(TForm1& f) {
  const NumberedControls c = NumberedControlsOf(f);
  for (std::size_t i = 0; i < 12; ++i) {
    const std::string number = std::to_string(i + 1);
    NameSliderAndPanel(*c.partialSliders[i], *c.partialPanels[i],
                       Tr(f, KLANGVIRKE_TEXT("ScreenReader", "Partialtone %1"), number),
                       kUpsideDownHundredths);
    NameSliderAndPanel(*c.sineSliders[i], *c.sinePanels[i],
                       Tr(f, KLANGVIRKE_TEXT("ScreenReader", "Sinus-del, partialtone %1"), number),
                       kNegatedHundredths);
    NameSliderAndPanel(
        *c.cosineSliders[i], *c.cosinePanels[i],
        Tr(f, KLANGVIRKE_TEXT("ScreenReader", "Cosinus-del, partialtone %1"), number),
        kNegatedHundredths);
    NamePanel(*c.amplitudePanels[i],
              Tr(f, KLANGVIRKE_TEXT("ScreenReader", "Samlet, partialtone %1"), number));
  }
}

// A "?" button is named after the group it explains; a group's accessible
// name is its caption without the blanks at either end.
void NameHelpButtons(TForm1& f) {
  for (platform::BitmapButton* help :
       {&f.BtHelp1, &f.BtHelp2, &f.BtHelp3, &f.BtHelp4, &f.BtHelp5, &f.BtHelp6, &f.BtHelp7}) {
    help->SetAccessibleName(
        Tr(f, KLANGVIRKE_TEXT("ScreenReader", "Hjælp: %1"), help->Parent()->AccessibleName()));
  }
}

// A group of choices is named as a whole, its second line included; the
// group box around it says nothing more, and the line is read only there.
void NameChoiceGroups(TForm1& f) {
  const std::string toneCount =
      f.Services.texts.Translate(kTextContext, KLANGVIRKE_TEXT("ScreenReader", "Antal toner"));
  for (platform::RadioButton* radio : {&f.RBEnToner, &f.RBToToner, &f.RBTreToner, &f.RBFireToner}) {
    radio->SetGroupName(toneCount);
  }
  struct Group {
    platform::GroupBox& box;
    const platform::Label* secondLine;
  };
  for (const Group& group : {Group{f.GbS, &f.Label4}, Group{f.GbSI, nullptr},
                             Group{f.Gbsiv, nullptr}, Group{f.GbSIVI, &f.Label7}}) {
    std::string name = group.box.AccessibleName();
    if (group.secondLine != nullptr) {
      name += " " + group.secondLine->AccessibleName();
      const_cast<platform::Label*>(group.secondLine)->SetAccessibleHidden(true);
    }
    for (platform::Control* child : group.box.Children()) {
      if (child->Kind() == platform::ControlKind::RadioButton) {
        static_cast<platform::RadioButton*>(child)->SetGroupName(name);
      }
    }
  }
}

}  // namespace

// With two to four tones the frequency group reads row by row: the tone
// count beside the rows, then each tone's slider, value and start time.
void ReadToneRowsTogether(TForm1& f) {
  for (platform::Control* beside : std::initializer_list<platform::Control*>{
           &f.RBEnToner, &f.RBToToner, &f.RBTreToner, &f.RBFireToner, &f.PForsinkelse2,
           &f.PForsinkelse3, &f.PForsinkelse4}) {
    beside->SetReadWith(&f.GbFrekvens);
  }
}

void NameForScreenReaders(TForm1& f) {
  ReadToneRowsTogether(f);
  // The window's title keeps its spacing and its maker; its name is the
  // program's.
  f.Form1.SetAccessibleName("Klangvirke");
  NameChoiceGroups(f);
  NameSoundControls(f);
  NameTones(f);
  NamePartials(f);
  NameHelpButtons(f);
  f.BtVisFormler.SetAccessibleName(f.Services.texts.Translate(
      kTextContext, KLANGVIRKE_TEXT("ScreenReader", "Vis formler (g(x)=)")));
  // The start topic's picture of that button, over its "f(x)=", is read as
  // the button's name.
  f.plHelp0.SetAccessibleName(f.BtVisFormler.AccessibleName());
  // The edit is named by the two prompt lines above it.
  f.EdNySinCos.SetAccessibleLabels({&f.LbAngivVaerdi1, &f.LbAngivVaerdi2});
  // A new help topic is read out as it opens (HelpPanel::SayTopic); the
  // panel itself is plain text.
  f.PlHelp.SetAccessibleName(
      f.Services.texts.Translate(kTextContext, KLANGVIRKE_TEXT("ScreenReader", "Hjælp")));
  f.F3.SetAccessibleName("\u2211");  // the summation sign its "Symbol" font shows
  ReadFormulaAsWords(f);
  DescribeDrawingsForScreenReaders(f);
}

}  // namespace klangvirke
