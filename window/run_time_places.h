// Where the controls stand for run time. The layout step puts every control
// it places at these places, at every start and reset, and the inventory
// designs the window with the same ones, so each place is written here once.
// Where the layout step lines a control up with another, its place here is
// built from the other's.
#pragma once

#include "engine/round_half_even.h"

namespace klangvirke {

// A control's place and size. Labels size themselves to their text, so
// their width and height are 0.
struct Box {
  int left;
  int top;
  int width;
  int height;
};

namespace places {

// The window (its outer size) and the tutorial's formula.
inline constexpr Box Form1{0, 0, 698, 617};
inline constexpr Box PlFjernAlt{1, 1, 900, 600};
inline constexpr Box LbGrafInf1{136, 2, 0, 0};
inline constexpr Box LbGrafInf2{73, 18, 0, 0};
inline constexpr int kFormulaTop = 360;
inline constexpr int kFormulaSecondLineTop = 440;
inline constexpr Box F1{8, kFormulaTop, 72, 54};
inline constexpr Box F2{80, kFormulaTop, 48, 54};
inline constexpr Box F3{128, kFormulaTop, 33, 54};
inline constexpr Box F4{161, kFormulaTop, 34, 54};
inline constexpr Box F5{202, kFormulaTop, 158, 54};
inline constexpr Box F6{341, kFormulaTop, 23, 54};
inline constexpr Box F7{364, kFormulaTop, 37, 54};
inline constexpr Box F8{401, kFormulaTop, 209, 54};
inline constexpr Box F9{610, kFormulaTop, 25, 54};
inline constexpr Box f10{635, kFormulaTop, 41, 54};
inline constexpr Box F11{48, kFormulaSecondLineTop, 465, 41};
inline constexpr Box F12{513, kFormulaSecondLineTop, 122, 41};
inline constexpr Box LabelHVOR{340, 420, 0, 0};
inline constexpr Box PlVaelgFoerst{120, 360, 457, 41};

// The tutorial's choice groups, in a row at the height and width of the first.
inline constexpr Box GbS{40, 240, 140, 105};
inline constexpr Box GbSI{200, GbS.top, GbS.width, 105};
inline constexpr Box Gbsiv{360, GbS.top, GbS.width, 105};
inline constexpr Box GbSIVI{520, GbS.top, GbS.width, 105};

// The sound group; the sample-rate group has its height.
inline constexpr Box GbLyd{16, 7, 210, 120};
inline constexpr Box LbVol{16, 65, 0, 0};
inline constexpr Box LbTid{LbVol.left, 84, 0, 0};
inline constexpr Box SBVol{74, 68, 81, 9};
inline constexpr Box SBLength{SBVol.left, 87, 81, 9};
inline constexpr Box LbSek{168, 83, 33, 17};
inline constexpr Box Button1{74, 14, 83, 41};
inline constexpr Box GbSampleRate{600, 8, 80, GbLyd.height};

// The frequency group, the tone count and the tone controls.
inline constexpr Box GbForsinkelse{254, 10, 49, 107};
inline constexpr Box PForsinkelse2{8, 30, 32, 17};
inline constexpr Box PForsinkelse3{8, PForsinkelse2.top + 24, 32, 17};
inline constexpr Box PForsinkelse4{8, PForsinkelse2.top + 48, 32, 17};
inline constexpr Box GbFrekvens{238, 8, 350, GbLyd.height};
inline constexpr Box RBEnToner{256, 24, 65, 17};
inline constexpr Box RBToToner{RBEnToner.left, 48, 65, 17};
inline constexpr Box RBTreToner{RBEnToner.left, 72, 73, 17};
inline constexpr Box RBFireToner{RBEnToner.left, 96, 73, 17};
inline constexpr Box SBToneEn{91, 21, 89, 9};
inline constexpr Box SBToneTo{91, 45, 89, 9};
inline constexpr Box SBToneTre{SBToneEn.left, 69, 89, 9};
inline constexpr Box SBToneFire{SBToneEn.left, 93, 89, 9};
inline constexpr Box LblToneEn{190, 16, 54, 17};
inline constexpr Box LblToneTo{LblToneEn.left, 40, 54, 17};
inline constexpr Box LblToneTre{LblToneEn.left, 64, 54, 17};
inline constexpr Box LblToneFire{LblToneEn.left, 88, 54, 17};

// The instrument note, the preset column (the k-th preset button 20 pixels
// below the one before) and the buttons below it, the model switch.
inline constexpr Box PInstrumentInf{440, 264, 153, 41};
inline constexpr Box LInstrumentInf1{8, 8, 0, 0};
inline constexpr Box LInstrumentInf2{8, 24, 0, 0};
constexpr int PresetTop(int k) {
  return 183 + 20 * k;
}
inline constexpr Box BtSinus{595, PresetTop(0), 73, 17};
inline constexpr Box BtTrompet{BtSinus.left, PresetTop(1), 73, 17};
inline constexpr Box BtCla{BtSinus.left, PresetTop(2), 73, 17};
inline constexpr Box BtFlute{BtSinus.left, PresetTop(3), 73, 17};
inline constexpr Box BtKlaver{BtSinus.left, PresetTop(4), 73, 17};
inline constexpr Box BtViolin{BtSinus.left, PresetTop(5), 73, 17};
inline constexpr Box BtDefault{BtSinus.left, PresetTop(6), 75, 17};
inline constexpr Box BtSavtak{BtSinus.left, PresetTop(7), 73, 17};
inline constexpr Box BtTrekant{BtSinus.left, PresetTop(8), 73, 17};
inline constexpr Box BtFirkant{BtSinus.left, PresetTop(9), 75, 17};
inline constexpr Box BtReset{BtSinus.left, 445, 73, 17};
inline constexpr Box BtVisFormler{595, 395, 75, 30};
inline constexpr Box BtTilbage{BtVisFormler.left, BtVisFormler.top + 20, 75, 17};
inline constexpr Box CheckboxLyd{BtTilbage.left - 100, BtVisFormler.top + 22, 89, 17};
inline constexpr Box Button2{64, 276, 345, 25};

// The two partial groups (the extended one where the simple one is, as wide)
// and the value-entry panels.
inline constexpr Box GbPar{16, 135, 664, 176};
inline constexpr Box LbSinCosSamletOvertone{16, 292, 0, 0};
inline constexpr Box LbSin{12, 56, 0, 0};
inline constexpr Box LbSin2{12, 72, 0, 0};
inline constexpr Box LbCos{11, 214, 0, 0};
inline constexpr Box LbCos2{15, LbCos.top + 16, 0, 0};
inline constexpr Box PlAngivVaerdi{200, 280, 321, 97};
inline constexpr Box PlAngivVaerdi2{193, 273, 337, 113};
inline constexpr Box PFjernGraf{230, 8, 364, 130};
inline constexpr Box GbSinCos{16, GbPar.top, GbPar.width, 338};

// The envelope and vibrato groups (side by side at one height), their plots'
// labels and settings.
inline constexpr Box Panel1{32, 384, 161, 121};
inline constexpr Box GbIndhyldning{GbLyd.left, 318, GbLyd.width, 49};
inline constexpr Box BtnSkiftBaereFunk{8, 24, 97, 17};
inline constexpr Box BtnSkiftBaereFunkMBesked{8, 24, 97, 17};
inline constexpr Box LbTid1{160, 450, 0, 0};
inline constexpr Box LbTid2{389, 450, 0, 0};
inline constexpr Box LbY1{28, 378, 0, 0};
inline constexpr Box LbY2{LbY1.left + LbTid2.left - LbTid1.left, LbY1.top, 0, 0};
inline constexpr Box LbIndhyldKurveNr{116, 380, 0, 0};
inline constexpr Box BtEksempel1{174, 24, 75, 17};
inline constexpr Box BtEksempel2{BtEksempel1.left + 118, BtEksempel1.top, 73, 17};
inline constexpr Box LEks1{BtEksempel1.left + 4, BtEksempel1.top - 15, 0, 0};
inline constexpr Box LEks2a{BtEksempel1.left + 106, LEks1.top, 0, 0};
inline constexpr Box GbVibrato{GbFrekvens.left, GbIndhyldning.top, 443, 49};
inline constexpr Box BtnSkiftVibratoFunk{8, BtnSkiftBaereFunk.top, 97, 17};
inline constexpr Box LbVibratodybde{415, 378, 0, 0};
inline constexpr Box SBVibratoDybde{LbVibratodybde.left, LbVibratodybde.top + 18, 89, 16};
inline constexpr Box LabelVibratodybde{LbVibratodybde.left + 100, LbVibratodybde.top + 18, 51, 17};
inline constexpr Box LbVibratofrekvens{LbVibratodybde.left, LbVibratodybde.top + 46, 0, 0};
inline constexpr Box SBVibratoFrekvens{LbVibratofrekvens.left, LbVibratofrekvens.top + 18, 89, 16};
inline constexpr Box LabelVibratofrekvens{LbVibratofrekvens.left + 100, LbVibratofrekvens.top + 18,
                                          51, 17};
inline constexpr Box LbVibratoKurveNr{333, 380, 0, 0};
inline constexpr Box Panel2{205, 272, 425, 200};

// The help buttons stand 36 pixels from the right of their groups, and the
// "g(x)=" badge on the help panel.
constexpr Box HelpButtonOf(const Box& group) {
  return Box{group.width - 36, 14, 25, 25};
}
inline constexpr Box BtHelp1 = HelpButtonOf(GbLyd);
inline constexpr Box BtHelp2 = HelpButtonOf(GbFrekvens);
inline constexpr Box BtHelp3 = HelpButtonOf(GbSampleRate);
inline constexpr Box BtHelp4 = HelpButtonOf(GbPar);
inline constexpr Box BtHelp5 = HelpButtonOf(GbSinCos);
inline constexpr Box BtHelp6 = HelpButtonOf(GbIndhyldning);
inline constexpr Box BtHelp7 = HelpButtonOf(GbVibrato);
inline constexpr Box plHelp0{600, 539, 45, 17};

// The twelve columns n = 1 .. 12 of the partial groups, 42 pixels apart: the
// value panels drift right and the number headings left by a rounded fifth
// and fifteenth of n. The extended group's sine row lines up with the simple
// sliders and value panels, its cosine row below it, the amplitude panels
// below that.
inline Box PartialSlider(int n) {
  return Box{42 * n + 20, 36, 17, 65};
}
inline Box PartialPanel(int n) {
  return Box{42 * n + 10 + RoundHalfEven(n / 5.0), 106, 36, 17};
}
inline Box BarPanel(int n) {
  return Box{42 * n + 32 - RoundHalfEven(n / 15.0), 152, 25, 18};
}
inline Box CbPanel(int n) {
  return Box{BarPanel(n).left, 312, 25, 18};
}
inline Box SineSlider(int n) {
  return Box{PartialSlider(n).left, PartialSlider(n).top, n == 6 || n >= 10 ? 17 : 16, 65};
}
inline Box CosineSlider(int n) {
  return Box{SineSlider(n).left, 196, n >= 9 ? 17 : 16, 65};
}
inline Box SinePanel(int n) {
  return Box{PartialPanel(n).left, SineSlider(n).top + 72, 36, 17};
}
inline Box CosinePanel(int n) {
  return Box{SinePanel(n).left, CosineSlider(n).top + 72, 36, 17};
}
inline Box AmplitudePanel(int n) {
  return Box{SinePanel(n).left, CosineSlider(n).top + 112, 36, 17};
}

}  // namespace places
}  // namespace klangvirke
