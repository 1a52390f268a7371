// The window as it is designed: every control's place, size, caption, font,
// colour, range and start state, before start-up and its layout step run.
// The controls the layout step places are designed at their run-time places
// (window/run_time_places.h); the others' geometry is written here.
//
// Compose runs in the constructor, before the events are wired, so nothing
// set here runs a handler.
#include <initializer_list>
#include <string>

#include "engine/value_ranges.h"
#include "window/columns.h"
#include "window/form1.h"
#include "window/formula_button_picture.h"
#include "window/run_time_places.h"

namespace klangvirke {
namespace {

using platform::Bevel;
using platform::Charset;
using platform::Color;
using platform::Control;
using platform::Font;

// --- Fonts ----------------------------------------------------------------

const Font kWindowFont{};  // "MS Sans Serif", 11 pixels, black, regular
// These fonts name just the members that differ from Font's defaults. Designated initialisers have
// to follow the order in which Font declares its members, so a new one cannot be put in at an
// arbitrary place.
const Font kBold{.bold = true};
const Font kRedBold{.bold = true, .color = platform::kRed};
const Font kHelpButton{.height = 19, .bold = true, .color = platform::kRed};  // the "?" buttons
const Font kWhite{.color = platform::kWhite};
const Font kWhiteBold{.bold = true, .color = platform::kWhite};
const Font kHelpHeading{.height = 13, .bold = true, .color = platform::kWhite};
const Font kGrey{.color = platform::kGray};
const Font kBold16{.height = 16, .bold = true};
const Font kHeight16{.height = 16};
const Font kOnEntryPanel{.color = platform::kWindowColor};
const Font kArial11{.family = "Arial", .height = 11};
const Font kArial12{.family = "Arial", .height = 12};
const Font kArial13{.family = "Arial", .height = 13};
const Font kArial19{.family = "Arial", .height = 19};
const Font kArial21{.family = "Arial", .height = 21};
const Font kArial24{.family = "Arial", .height = 24};
const Font kArial27{.family = "Arial", .height = 27};
// The family and the charset belong together: F3's caption is the single code 0xE5, which is the
// summation sign in this font and the letter å in an ordinary one.
const Font kSymbol24{.family = "Symbol", .height = 24, .bold = true, .charset = Charset::Symbol};

constexpr bool kShown = true;
constexpr bool kHidden = false;

// The captions marked KLANGVIRKE_TEXT are looked up under this context,
// unless their row names another.
constexpr const char* kTextContext = "Window";

// One control as designed. Labels size themselves to their text, so their
// width and height are 0 here.
struct Row {
  Control* control;
  Box box;
  const char* caption;
  bool visible;
  const Font* font;
  // Where the same caption must read differently in a translation.
  const char* context = kTextContext;
};

// "Klangvirke", 57 spaces, "Orvedal".
std::string WindowCaption() {
  // The title is 10 + 57 + 7 = 74 characters long. It is given to the form directly, so unlike the
  // captions in the rows it does not pass through Translate.
  return "Klangvirke" + std::string(57, ' ') + "Orvedal";
}

// The pointer outlives this call: it is stored in a Row and read later by Apply. That works as
// long as Name() hands out a reference to a string the control keeps; with a string returned by
// value it would dangle.
const char* NameOf(const Control* control) {
  return control->Name().c_str();
}

void Apply(const Row& row, const platform::Texts& texts) {
  Control& c = *row.control;
  c.SetBounds(row.box.left, row.box.top, row.box.width, row.box.height);
  c.SetCaption(texts.Translate(row.context, row.caption));
  c.SetVisible(row.visible);
  c.SetFont(row.font != nullptr ? *row.font : kWindowFont);
}

struct BarRow {
  platform::ScrollBar* bar;
  ValueRange range;
  int smallChange;
  int largeChange;
  int position;
  // Page Up and Page Down: a tenth of the unit's natural range (10 Hz, a
  // tenth of a level); 0 keeps the large change.
  int keyPageChange = 0;
};

void Apply(const BarRow& row) {
  row.bar->SetRange(row.range.low, row.range.high);
  row.bar->SetSteps(row.smallChange, row.largeChange);
  row.bar->SetKeyPageChange(row.keyPageChange);
  row.bar->SetPosition(row.position);
}

// Ten hertz in tenths of a hertz, a tenth of a level in hundredths.
constexpr int kTenHertz = 100;
constexpr int kTenthOfALevel = 10;

}  // namespace

void TForm1::Compose() {
  Form1.SetCaption(WindowCaption());
  Form1.SetBounds(places::Form1.left, places::Form1.top, places::Form1.width,
                  places::Form1.height);  // outer size; the back end centres the window
  Form1.SetFont(kWindowFont);
  Form1.SetColor(platform::kButtonFace);

  // Every control that is not one of a numbered column, in creation order.
  // clang-format off
  const Row rows[] = {
      // Sound group.
      {&GbLyd, places::GbLyd, KLANGVIRKE_TEXT("Window", " Lyd "), kShown, nullptr},
      {&Button1, places::Button1, KLANGVIRKE_TEXT("Window", "LYD"), kShown, &kArial27},
      {&LbVol, places::LbVol, KLANGVIRKE_TEXT("Window", "Volumen"), kShown, nullptr},
      {&SBVol, places::SBVol, "", kShown, nullptr},
      {&LbTid, places::LbTid, KLANGVIRKE_TEXT("Window", "Tid (msek)"), kShown, nullptr},
      {&SBLength, places::SBLength, "", kShown, nullptr},
      {&LbSek, places::LbSek, "2500", kShown, nullptr},
      {&BtHelp1, places::BtHelp1, "?", kShown, &kHelpButton},
      // Frequency group and the tone-count radio buttons over it.
      {&GbFrekvens, places::GbFrekvens, KLANGVIRKE_TEXT("Window", "Frekvens og antal toner"), kShown, nullptr},
      {&SBToneEn, places::SBToneEn, "", kShown, nullptr},
      {&SBToneTo, places::SBToneTo, "", kHidden, nullptr},
      {&SBToneTre, places::SBToneTre, "", kHidden, nullptr},
      {&SBToneFire, places::SBToneFire, "", kHidden, nullptr},
      {&LblToneEn, places::LblToneEn, "440.0 Hz", kShown, nullptr},
      {&LblToneTo, places::LblToneTo, "330.0 Hz", kHidden, nullptr},
      {&LblToneTre, places::LblToneTre, "275.0 Hz", kHidden, nullptr},
      {&LblToneFire, places::LblToneFire, "440.0 Hz", kHidden, nullptr},
      {&GbForsinkelse, places::GbForsinkelse, KLANGVIRKE_TEXT("Window", "Starttid"), kHidden, nullptr},
      {&PForsinkelse2, places::PForsinkelse2, "0", kShown, nullptr},
      {&PForsinkelse3, places::PForsinkelse3, "0", kShown, nullptr},
      {&PForsinkelse4, places::PForsinkelse4, "0", kShown, nullptr},
      {&BtHelp2, places::BtHelp2, "?", kShown, &kHelpButton},
      {&RBEnToner, places::RBEnToner, KLANGVIRKE_TEXT("Window", "En tone"), kShown, nullptr},
      {&RBToToner, places::RBToToner, KLANGVIRKE_TEXT("Window", "To toner"), kShown, nullptr},
      {&RBTreToner, places::RBTreToner, KLANGVIRKE_TEXT("Window", "Tre toner"), kShown, nullptr},
      {&RBFireToner, places::RBFireToner, KLANGVIRKE_TEXT("Window", "Fire toner"), kShown, nullptr},
      // Sample-rate group.
      {&GbSampleRate, places::GbSampleRate, KLANGVIRKE_TEXT("Window", " SampleRate "), kShown, nullptr},
      {&Label2, {8, 40, 0, 0}, KLANGVIRKE_TEXT("Window", "Aktuel "), kShown, nullptr},
      {&Label3, {8, 53, 0, 0}, KLANGVIRKE_TEXT("Window", "samplerate:"), kShown, nullptr},
      {&LbSamplerate, {20, 72, 0, 0}, "22050", kShown, &kBold},
      {&BtnSamplerate, {8, 96, 64, 17}, KLANGVIRKE_TEXT("Window", "Skift"), kShown, nullptr},
      {&BtHelp3, places::BtHelp3, "?", kShown, &kHelpButton},
      // Simple partial group; its columns follow below.
      {&GbPar, places::GbPar, KLANGVIRKE_TEXT("Window", "  Partialtoner (overtoner)  - den simple udgave "),
       kShown, nullptr},
      {&BtHelp4, places::BtHelp4, "?", kShown, &kHelpButton},
      // Envelope and vibrato groups.
      {&GbIndhyldning, places::GbIndhyldning, KLANGVIRKE_TEXT("Window", " Indhyldning "), kShown, nullptr},
      {&BtnSkiftBaereFunk, places::BtnSkiftBaereFunk, "BtnSkiftBaereFunk", kShown, nullptr},
      {&BtnSkiftBaereFunkMBesked, places::BtnSkiftBaereFunkMBesked, KLANGVIRKE_TEXT("Window", "Skift Vol.-forløb"), kShown, nullptr},
      {&BtHelp6, places::BtHelp6, "?", kShown, &kHelpButton},
      {&GbVibrato, places::GbVibrato, KLANGVIRKE_TEXT("Window", " Vibrato - dæmpning "), kShown, nullptr},
      {&BtnSkiftVibratoFunk, places::BtnSkiftVibratoFunk, KLANGVIRKE_TEXT("Window", "Skift vibrato-forløb"), kShown, nullptr},
      {&BtEksempel1, places::BtEksempel1, KLANGVIRKE_TEXT("Window", "Eksempel 1"), kShown, nullptr},
      {&BtEksempel2, places::BtEksempel2, KLANGVIRKE_TEXT("Window", "Eksempel 2"), kShown, nullptr},
      {&LEks1, places::LEks1, KLANGVIRKE_TEXT("Window", "Violin-vibrato"), kShown, nullptr},
      {&LEks2a, places::LEks2a, KLANGVIRKE_TEXT("Window", "\"Frekvensmodulation\""), kShown, nullptr},
      {&BtHelp7, places::BtHelp7, "?", kShown, &kHelpButton},
      {&LbVibratodybde, places::LbVibratodybde, KLANGVIRKE_TEXT("Window", "Vibratodybde"), kShown, nullptr},
      {&SBVibratoDybde, places::SBVibratoDybde, "", kShown, nullptr},
      {&LabelVibratodybde, places::LabelVibratodybde, "0 Hz", kShown, nullptr},
      {&LbVibratofrekvens, places::LbVibratofrekvens, KLANGVIRKE_TEXT("Window", "Vibratofrekvens"), kShown, nullptr},
      {&SBVibratoFrekvens, places::SBVibratoFrekvens, "", kShown, nullptr},
      {&LabelVibratofrekvens, places::LabelVibratofrekvens, "0 Hz", kShown, nullptr},
      // Labels of the curve plots.
      {&LbY1, places::LbY1, KLANGVIRKE_TEXT("Window", "Volumen"), kShown, nullptr},
      {&LbTid1, places::LbTid1, KLANGVIRKE_TEXT("Window", "tid"), kShown, nullptr},
      {&LbIndhyldKurveNr, places::LbIndhyldKurveNr, "Kurve nr 1", kShown, &kRedBold},
      {&LbY2, places::LbY2, KLANGVIRKE_TEXT("Window", "Vibrato-frek."), kShown, nullptr},
      {&LbTid2, places::LbTid2, KLANGVIRKE_TEXT("Window", "tid"), kShown, nullptr},
      {&LbVibratoKurveNr, places::LbVibratoKurveNr, "Kurve nr 0", kShown, &kRedBold},
      // Extended partial group; its columns follow below.
      {&GbSinCos, places::GbSinCos, KLANGVIRKE_TEXT("Window", " Partialtoner (overtoner - udvidet udgave "),
       kHidden, nullptr},
      {&LbSin, places::LbSin, KLANGVIRKE_TEXT("Window", "Sinus-"), kShown, nullptr},
      {&LbSin2, places::LbSin2, KLANGVIRKE_TEXT("Window", "delen"), kShown, nullptr},
      {&LbCos, places::LbCos, KLANGVIRKE_TEXT("Window", "Cosinus-"), kShown, nullptr},
      {&LbCos2, places::LbCos2, KLANGVIRKE_TEXT("Window", "delen"), kShown, nullptr},
      {&LbSinCosSamletOvertone, places::LbSinCosSamletOvertone, KLANGVIRKE_TEXT("Window", "Partialtoner - samlet"), kShown, nullptr},
      {&BtHelp5, places::BtHelp5, "?", kShown, &kHelpButton},
      // The model switch and the preset column.
      {&Button2, places::Button2, KLANGVIRKE_TEXT("Window", "SKIFT TIL UDVIDET MODEL - med grafen for svingning"),
       kShown, nullptr},
      {&BtSinus, places::BtSinus, KLANGVIRKE_TEXT("Window", "Sinus-tone"), kShown, nullptr},
      {&BtTrompet, places::BtTrompet, KLANGVIRKE_TEXT("Window", "Trompet"), kShown, nullptr},
      {&BtCla, places::BtCla, KLANGVIRKE_TEXT("Window", "Klarinet"), kShown, nullptr},
      {&BtFlute, places::BtFlute, KLANGVIRKE_TEXT("Window", "Fløjte"), kShown, nullptr},
      {&BtKlaver, places::BtKlaver, KLANGVIRKE_TEXT("Window", "Klaver"), kShown, nullptr},
      {&BtViolin, places::BtViolin, KLANGVIRKE_TEXT("Window", "Violin"), kShown, nullptr},
      {&BtDefault, places::BtDefault, KLANGVIRKE_TEXT("Window", "Default"), kHidden, nullptr},
      {&BtSavtak, places::BtSavtak, KLANGVIRKE_TEXT("Window", "Savtak-form"), kHidden, nullptr},
      {&BtTrekant, places::BtTrekant, KLANGVIRKE_TEXT("Window", "Trekant-form"), kHidden, nullptr},
      {&BtFirkant, places::BtFirkant, KLANGVIRKE_TEXT("Window", "Firkant-form"), kHidden, nullptr},
      {&PInstrumentInf, places::PInstrumentInf, "", kShown, nullptr},
      {&LInstrumentInf1, places::LInstrumentInf1, KLANGVIRKE_TEXT("Window", "Du skal selv tilføje eller fjerne"), kShown, nullptr},
      {&LInstrumentInf2, places::LInstrumentInf2, KLANGVIRKE_TEXT("Window", " evt vibrato eller indhyldning"), kShown, nullptr},
      // Help panel (its lines LHelp2 .. LHelp8 follow below) and the buttons
      // below the preset column.
      {&PlHelp, {15, 487, 664, 92}, "", kShown, nullptr},
      {&LHelp1, {32, 14, 0, 0}, "LHelp1", kShown, &kHelpHeading},
      {&LHelp9, {32, 160, 0, 0}, "", kShown, &kWhite},
      {&plHelp0, places::plHelp0, "g(x)=", kShown, &kWhiteBold},
      {&BtVisFormler, places::BtVisFormler, "", kShown, nullptr},
      {&BtTilbage, places::BtTilbage, KLANGVIRKE_TEXT("Window", "Tilbage"), kHidden, &kBold},
      {&CheckboxLyd, places::CheckboxLyd, KLANGVIRKE_TEXT("Window", "Udelad lyden"), kHidden, nullptr},
      {&BtReset, places::BtReset, KLANGVIRKE_TEXT("Window", "Reset"), kShown, &kRedBold},
      // Formula tutorial.
      {&LbGrafInf1, places::LbGrafInf1,
       KLANGVIRKE_TEXT("Window",
                       "Både lyd og graf er på den form forskriften angiver, men koificienterne er ikke de "
                       "samme. "),
       kHidden, &kGrey},
      {&LbGrafInf2, places::LbGrafInf2,
       KLANGVIRKE_TEXT("Window",
                       "Normalt vil det kræve et udsnit på fx 3 sek for at se indhyldning, 0.5 sek for at se "
                       "vibrato og 0.01 sek for at se frekvensen."),
       kHidden, &kGrey},
      {&GbS, places::GbS, KLANGVIRKE_TEXT("Window", " Sinustone eller "), kHidden, nullptr},
      {&Label4, {8, 16, 0, 0}, KLANGVIRKE_TEXT("Window", "sammensat tone"), kShown, nullptr},
      {&RbSNej, {16, 40, 113, 17}, KLANGVIRKE_TEXT("Window", "Sinus-tone"), kShown, nullptr},
      {&RbSJa, {16, 64, 113, 17}, KLANGVIRKE_TEXT("Window", "Sammensat tone"), kShown, nullptr},
      {&GbSI, places::GbSI, KLANGVIRKE_TEXT("Window", " Indhyldning (volumen)"), kHidden, nullptr},
      {&RbSINej, {16, 40, 113, 17}, KLANGVIRKE_TEXT("Window", "UDEN indhyldning"), kShown, nullptr},
      {&RbSIJa, {16, 64, 113, 17}, KLANGVIRKE_TEXT("Window", "MED indhyldning"), kShown, nullptr},
      {&Gbsiv, places::Gbsiv, KLANGVIRKE_TEXT("Window", "Vibrato"), kHidden, nullptr},
      {&RbSIVNej, {16, 40, 105, 17}, KLANGVIRKE_TEXT("Window", "UDEN vibrato-"), kShown, nullptr},
      {&RbSIVJa, {16, 64, 89, 17}, KLANGVIRKE_TEXT("Window", "MED vibrato"), kShown, nullptr},
      {&GbSIVI, places::GbSIVI, KLANGVIRKE_TEXT("Window", " Vibrato-dæmpning"), kHidden, nullptr},
      {&Label7, {10, 16, 0, 0}, KLANGVIRKE_TEXT("Window", "(Vibrato-indhyldning)"), kShown, nullptr},
      {&RbSIVINej, {16, 40, 113, 17}, KLANGVIRKE_TEXT("Window", "UDEN dæmpning"), kShown, nullptr},
      {&RbSIVIJa, {16, 64, 113, 17}, KLANGVIRKE_TEXT("Window", "MED dæmpning"), kShown, nullptr},
      {&LabelHVOR, places::LabelHVOR, KLANGVIRKE_TEXT("Window", "hvor"), kHidden, &kHeight16},
      {&BtVisFormler2, {688, 648, 73, 17}, KLANGVIRKE_TEXT("Window", "Vis Formler"), kShown, &kRedBold},
      {&BtBestemNummer, {344, 592, 75, 25}, "BtBestemNummer", kShown, nullptr},
      {&BtTegnSin, {704, 696, 97, 17}, "BtTegnSin", kHidden, nullptr},
      {&BtTegnS, {800, 656, 97, 17}, "BtTegnS", kHidden, nullptr},
      {&BtTegnI, {784, 640, 75, 17}, "BtTegnI", kHidden, nullptr},
      {&BtTegnSI, {600, 608, 129, 17}, "BtTegnSI", kHidden, nullptr},
      {&BtTegnV, {920, 664, 75, 17}, "BtTegnV", kHidden, nullptr},
      {&BtTegnSV, {920, 680, 81, 17}, "BtTegnSV", kHidden, nullptr},
      {&BtTegnIV, {920, 648, 75, 17}, "BtTegnIV", kHidden, nullptr},
      {&BtTegnSIV, {824, 672, 75, 17}, "BtTegnSIV", kHidden, nullptr},
      {&BtTegnVI, {928, 712, 75, 17}, "BtTegnVI", kHidden, nullptr},
      {&BtTegnSVI, {800, 704, 97, 17}, "BtTegnSVI", kHidden, nullptr},
      {&BtTegnIVI, {920, 696, 75, 17}, "BtTegnIVI", kHidden, nullptr},
      {&BtTegnSIVI, {800, 688, 121, 17}, "BtTegnSIVI", kHidden, nullptr},
      // The formula pieces and the labels inside them.
      {&F1, places::F1, "g(x) = ", kHidden, &kArial24},
      {&F2, places::F2, "I(x) *", kHidden, &kArial21},
      {&F3, places::F3, "\u00e5", kHidden, &kSymbol24},  // the summation sign in "Symbol"
      {&F3Label2, {10, 2, 0, 0}, "O", kShown, &kArial11},
      {&F3Label3, {16, 2, 0, 0}, "O", kShown, &kArial11},
      {&F3Label1, {10, 38, 0, 0}, "i=1", kShown, &kArial12},
      {&F4, places::F4, "[  i *", kHidden, &kArial19},
      {&F5, places::F5, KLANGVIRKE_TEXT("Window", "a * sin( i*2 pi * frek"), kHidden, &kArial19},
      {&F5label, {16, 24, 0, 0}, "i", kShown, &kArial13},
      {&F6, places::F6, "(x)", kHidden, &kArial19},
      {&F7, places::F7, " * x ) ", kHidden, &kArial19},
      {&F8, places::F8, KLANGVIRKE_TEXT("Window", "+ i * b  * cos( i * 2 pi frek"), kHidden, &kArial19},
      {&Label8, {54, 24, 0, 0}, "i", kShown, &kArial13},
      {&F9, places::F9, "(x)", kHidden, &kArial19},
      {&f10, places::f10, "* x  ]", kHidden, &kArial19},
      {&F11, places::F11,
       KLANGVIRKE_TEXT("Window", "frek(x) = grundfrek + vib       * [ 1 + sin( 2 pi * vib     * x ) ]"), kHidden, &kArial19},
      {&F11Label, {202, 24, 0, 0}, KLANGVIRKE_TEXT("Window", "dybde"), kShown, &kArial12},
      // The vibrato's rate, where F12label's "frek" is the frequency's.
      {&F11labela, {399, 24, 0, 0}, KLANGVIRKE_TEXT("Formula", "frek"), kShown, &kArial12, "Formula"},
      {&F12, places::F12, KLANGVIRKE_TEXT("Window", "* dæmp     (x)"), kHidden, &kArial19},
      {&F12label, {75, 24, 0, 0}, KLANGVIRKE_TEXT("Window", "frek"), kShown, &kArial12},
      {&PlVaelgFoerst, places::PlVaelgFoerst, KLANGVIRKE_TEXT("Window", "Vælg først mellem en sinustone og en sammensat tone!"),
       kHidden, &kBold16},
      // The value-entry panels.
      {&PlAngivVaerdi2, places::PlAngivVaerdi2, "PlAngivVaerdi2", kHidden, nullptr},
      {&PlAngivVaerdi, places::PlAngivVaerdi, "", kHidden, nullptr},
      {&LbAngivVaerdi1, {24, 8, 0, 0}, "LbAngivVaerdi1", kShown, &kOnEntryPanel},
      {&LbAngivVaerdi2, {24, 24, 0, 0}, "LbAngivVaerdi2", kShown, &kOnEntryPanel},
      {&EdNySinCos, {24, 56, 49, 21}, "EdNySinCos", kShown, nullptr},
      {&BtLukNySinCos, {168, 56, 99, 17}, KLANGVIRKE_TEXT("Window", "LUK"), kShown, nullptr},
      {&Label1, {24, 120, 0, 0},
       KLANGVIRKE_TEXT("Window",
                       "Angiv indstillingen af scrollbaren ved at skrive et tal mellem 100 og -100 hvor 100 "
                       "svarer til tallet 1"),
       kShown, nullptr},
      // The erase panels, never seen.
      {&Panel1, places::Panel1, "", kHidden, nullptr},
      {&Panel2, places::Panel2, "", kHidden, nullptr},
      {&PFjernGraf, places::PFjernGraf, "", kHidden, nullptr},
      {&NyPanelFjern, {48, 42, 610, 180}, "", kHidden, nullptr},
      {&PlFjernAlt, places::PlFjernAlt, "", kHidden, nullptr},
  };
  // clang-format on
  for (const Row& row : rows) {
    Apply(row, Services.texts);
  }

  // The numbered columns of the two partial groups and their headings.
  const NumberedControls c = NumberedControlsOf(*this);
  for (int n = 1; n <= 12; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const std::string number = std::to_string(n);
    // clang-format off
    const Row column[] = {
        {c.partialSliders[i], places::PartialSlider(n), "", kShown, nullptr},
        {c.partialPanels[i], places::PartialPanel(n), NameOf(c.partialPanels[i]), kShown, nullptr},
        {c.sineSliders[i], places::SineSlider(n), "", kShown, nullptr},
        {c.cosineSliders[i], places::CosineSlider(n), "", kShown, nullptr},
        {c.sinePanels[i], places::SinePanel(n), NameOf(c.sinePanels[i]), kShown, nullptr},
        {c.cosinePanels[i], places::CosinePanel(n), "0", kShown, nullptr},
        {c.amplitudePanels[i], places::AmplitudePanel(n), NameOf(c.amplitudePanels[i]), kShown, nullptr},
        {c.barPanels[i], places::BarPanel(n), number.c_str(), kShown, nullptr},
        {c.cbPanels[i], places::CbPanel(n), number.c_str(), kHidden, nullptr},
    };
    // clang-format on
    for (const Row& row : column) {
      Apply(row, Services.texts);
    }
  }

  // The help lines LHelp2 .. LHelp8.
  platform::Label* helpLines[] = {&LHelp2, &LHelp3, &LHelp4, &LHelp5, &LHelp6, &LHelp7, &LHelp8};
  for (int k = 2; k <= 8; ++k) {
    platform::Label& line = *helpLines[k - 2];
    Apply(Row{&line, {32, 38 + 16 * (k - 2), 0, 0}, line.Name().c_str(), kShown, &kWhite},
          Services.texts);
  }
  // The "g(x)=" badge covers the placeholder at the end of help topic 0's
  // second line; the formula's indices stand after their letters.
  using Place = platform::TextMark::Place;
  plHelp0.SetMarks({&LHelp3, "f(x)=", Place::Over});
  F5label.SetMarks({&F5, "a", Place::After});
  Label8.SetMarks({&F8, "+ i * b", Place::After});
  F11Label.SetMarks({&F11, "+ vib", Place::After});
  F11labela.SetMarks({&F11, "* vib", Place::After});
  // "* dæmp" or, in English, "* damp": the caption up to its gap.
  F12label.SetMarks({&F12, F12.Caption().substr(0, F12.Caption().find("  ")), Place::After});

  // Scroll bars: ranges, arrow and page steps, positions. The tone and
  // partial sliders stand at 0 as designed, so that start-up's first setting
  // of them runs their change handlers.
  // A partial slider's position is 100 - its level (partials/simple_slider.h), a sine or cosine
  // slider's the negated level, so both ranges are those of the levels.
  const BarRow bars[] = {
      {&SBVol, kVolumeRange, 1, 10, 100},
      {&SBLength, kToneLengthRange, 1, 100, 2500},
      {&SBToneEn, kToneFreqRange, 1, 1, 0, kTenHertz},
      {&SBToneTo, kToneFreqRange, 1, 1, 0, kTenHertz},
      {&SBToneTre, kToneFreqRange, 1, 1, 0, kTenHertz},
      {&SBToneFire, kToneFreqRange, 1, 1, 0, kTenHertz},
      {&SBVibratoDybde, kVibDepthRange, 1, 10, 0, kTenHertz},
      {&SBVibratoFrekvens, kVibRateRange, 1, 10, 0},
  };
  for (const BarRow& row : bars) {
    Apply(row);
  }
  for (std::size_t i = 0; i < 12; ++i) {
    Apply(BarRow{c.partialSliders[i], kSimpleLevelRange, 1, 1, 0, kTenthOfALevel});
    Apply(BarRow{c.sineSliders[i], kPartialLevelRange, 1, 1, 0, kTenthOfALevel});
    Apply(BarRow{c.cosineSliders[i], kPartialLevelRange, 1, 1, 0, kTenthOfALevel});
  }

  // Panel bevels: the value panels are raised (the default); these have none.
  for (platform::Panel* panel :
       {&PInstrumentInf, &F1, &F2, &F3, &F4, &F5, &F6, &F7, &F8, &F9, &f10, &F11, &F12}) {
    panel->SetBevelOuter(Bevel::None);
  }
  for (std::size_t i = 0; i < 12; ++i) {
    c.amplitudePanels[i]->SetBevelOuter(Bevel::None);
    c.barPanels[i]->SetBevelOuter(Bevel::None);
    c.cbPanels[i]->SetBevelOuter(Bevel::None);
  }

  // Background colours. Labels take their parent's, as they are drawn on it.
  struct ColourRow {
    Control* control;
    Color color;
  };
  const ColourRow colours[] = {
      {&PlHelp, platform::kHotLight},        {&plHelp0, platform::kDesktop},
      {&PlAngivVaerdi2, platform::kWhite},   {&PlAngivVaerdi, platform::kHotLight},
      {&EdNySinCos, platform::kWindowColor},
  };
  for (const ColourRow& row : colours) {
    row.control->SetColor(row.color);
  }
  for (Control* control : Form1.AllControls()) {
    if (control->Kind() == platform::ControlKind::Label) {
      control->SetColor(control->Parent()->GetColor());
    }
  }

  // Radio buttons and the check box. The tutorial's design state is the one
  // from which the layout step's checks run exactly the
  // click operations of RbSINej and RbSIVINej at program start.
  struct RadioRow {
    platform::RadioButton* button;
    bool checked;
    bool enabled;
  };
  const RadioRow radios[] = {
      {&RBEnToner, true, true},    {&RBToToner, false, true}, {&RBTreToner, false, true},
      {&RBFireToner, false, true}, {&RbSNej, false, true},    {&RbSJa, false, true},
      {&RbSINej, false, true},     {&RbSIJa, false, false},   {&RbSIVNej, true, true},
      {&RbSIVJa, false, false},    {&RbSIVINej, false, true}, {&RbSIVIJa, false, false},
  };
  for (const RadioRow& row : radios) {
    row.button->SetChecked(row.checked);
    row.button->SetEnabled(row.enabled);
  }
  CheckboxLyd.SetChecked(false);

  BtVisFormler.SetPicture(FormulaButtonPicture());

  // Timers, all disabled until the code that owns their tick starts them.
  struct TimerRow {
    platform::Timer* timer;
    int interval;
  };
  const TimerRow timers[] = {
      {&LydTimer, 10}, {&TimerOpdaterIndhyld, 20}, {&EksempelTimer, 30},
      {&Timerhop, 20}, {&KurveGlid, 100},          {&TimerFormelglid, 100},
  };
  for (const TimerRow& row : timers) {
    row.timer->SetInterval(row.interval);
    row.timer->SetEnabled(false);
  }
}

}  // namespace klangvirke
