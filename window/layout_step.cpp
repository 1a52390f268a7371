// The start-up layout step: the 33 stages that place the
// controls for run time, hide what must not be seen at first, number the
// partial columns and bring radio buttons and value captions to their start
// state. It runs at every start and reset, so also on a window in use.
//
// Every place comes from window/run_time_places.h, where a control lined up
// with another takes the other's place; the one control read as it stands is
// BtnSkiftBaereFunk, which the step does not place.
#include <string>

#include "curves/curve_number_caption.h"
#include "window/form1.h"
#include "window/run_time_places.h"

namespace klangvirke {
namespace {

using platform::Control;

void Place(Control& control, const Box& box) {
  control.SetLeft(box.left);
  control.SetTop(box.top);
}

void Size(Control& control, const Box& box) {
  control.SetWidth(box.width);
  control.SetHeight(box.height);
}

void PlaceAndSize(Control& control, const Box& box) {
  control.SetBounds(box.left, box.top, box.width, box.height);
}

// Stages 1 to 5: the window, the whole-window erase panel, the tutorial's
// graph notes and formula pieces.
void LayOutWindowAndFormula(TForm1& f) {
  // 1.
  Size(f.Form1, places::Form1);
  // 2.
  PlaceAndSize(f.PlFjernAlt, places::PlFjernAlt);
  f.PlFjernAlt.SetVisible(false);
  // 3.
  f.LbGrafInf1.SetVisible(false);
  f.LbGrafInf2.SetVisible(false);
  Place(f.LbGrafInf1, places::LbGrafInf1);
  Place(f.LbGrafInf2, places::LbGrafInf2);
  // 4.
  for (int n = 1; n <= 10; ++n) {
    f.FormulaPanel.With(n, [](platform::Panel& piece) { piece.SetTop(places::kFormulaTop); });
  }
  f.F11.SetTop(places::F11.top);
  f.F12.SetTop(places::F12.top);
  Place(f.LabelHVOR, places::LabelHVOR);
  f.LabelHVOR.SetVisible(false);
  for (int n = 1; n <= 12; ++n) {
    f.FormulaPanel.With(n, [](platform::Panel& piece) {
      piece.SetBevelOuter(platform::Bevel::None);
      piece.SetVisible(false);
    });
  }
  // 5.
  Place(f.PlVaelgFoerst, places::PlVaelgFoerst);
  f.PlVaelgFoerst.SetVisible(false);
}

// Stage 6: the tutorial's choice groups and their start choices. Each check
// runs the button's click operation only if it was unchecked.
void LayOutTutorialChoices(TForm1& f) {
  // 6.1
  f.GbS.SetVisible(false);
  Place(f.GbS, places::GbS);
  f.GbS.SetWidth(places::GbS.width);
  // 6.2
  f.GbSI.SetVisible(false);
  Place(f.GbSI, places::GbSI);
  f.GbSI.SetWidth(places::GbSI.width);
  f.RbSINej.SetChecked(true);
  // 6.3
  f.Gbsiv.SetVisible(false);
  Place(f.Gbsiv, places::Gbsiv);
  f.Gbsiv.SetWidth(places::Gbsiv.width);
  f.GbSIVI.SetVisible(false);
  Place(f.GbSIVI, places::GbSIVI);
  f.GbSIVI.SetWidth(places::GbSIVI.width);
  // 6.4
  f.RbSIJa.SetEnabled(false);
  f.RbSIVJa.SetEnabled(false);
  f.RbSIVIJa.SetEnabled(false);
  // 6.5
  f.RbSINej.SetChecked(true);
  f.RbSIVNej.SetChecked(true);
  f.RbSIVINej.SetChecked(true);
}

// Stages 7 and 8: the sound group and the sample-rate group's size.
void LayOutSoundGroup(TForm1& f) {
  // 7.
  Place(f.LbVol, places::LbVol);
  Place(f.LbTid, places::LbTid);
  Place(f.SBVol, places::SBVol);
  Place(f.SBLength, places::SBLength);
  Place(f.LbSek, places::LbSek);
  Place(f.Button1, places::Button1);
  PlaceAndSize(f.GbLyd, places::GbLyd);
  // 8.
  Size(f.GbSampleRate, places::GbSampleRate);
}

// Stages 9 to 13: the frequency group, the tone count and the tone controls.
void LayOutFrequencyGroup(TForm1& f) {
  // 9.
  PlaceAndSize(f.GbForsinkelse, places::GbForsinkelse);
  Place(f.PForsinkelse2, places::PForsinkelse2);
  Place(f.PForsinkelse3, places::PForsinkelse3);
  Place(f.PForsinkelse4, places::PForsinkelse4);
  // 10.
  PlaceAndSize(f.GbFrekvens, places::GbFrekvens);
  f.GbFrekvens.SetVisible(true);
  // 11.
  Place(f.RBEnToner, places::RBEnToner);
  f.RBToToner.SetTop(places::RBToToner.top);
  f.RBTreToner.SetTop(places::RBTreToner.top);
  f.RBFireToner.SetTop(places::RBFireToner.top);
  for (platform::RadioButton* count : {&f.RBToToner, &f.RBTreToner, &f.RBFireToner}) {
    count->SetLeft(f.RBEnToner.Left());
  }
  for (platform::RadioButton* count : {&f.RBEnToner, &f.RBToToner, &f.RBTreToner, &f.RBFireToner}) {
    count->SetVisible(true);
  }
  f.RBEnToner.SetChecked(true);
  f.RBEnTonerClick();
  // 12.
  Place(f.SBToneEn, places::SBToneEn);
  Place(f.SBToneTo, places::SBToneTo);
  Place(f.SBToneTre, places::SBToneTre);
  Place(f.SBToneFire, places::SBToneFire);
  f.SBToneEn.SetVisible(true);
  Place(f.LblToneEn, places::LblToneEn);
  Place(f.LblToneTo, places::LblToneTo);
  Place(f.LblToneTre, places::LblToneTre);
  Place(f.LblToneFire, places::LblToneFire);
  f.LblToneEn.SetVisible(true);
  // 13.
  f.GbSampleRate.SetHeight(places::GbSampleRate.height);
}

// Stages 14 to 17: the instrument note, the preset column, the buttons below
// it and the model switch.
void LayOutPresetColumn(TForm1& f) {
  // 14.
  Place(f.PInstrumentInf, places::PInstrumentInf);
  Place(f.LInstrumentInf1, places::LInstrumentInf1);
  Place(f.LInstrumentInf2, places::LInstrumentInf2);
  // 15.
  struct PresetRow {
    platform::PushButton* button;
    Box place;
  };
  const PresetRow presets[] = {
      {&f.BtSinus, places::BtSinus},     {&f.BtTrompet, places::BtTrompet},
      {&f.BtCla, places::BtCla},         {&f.BtFlute, places::BtFlute},
      {&f.BtKlaver, places::BtKlaver},   {&f.BtSavtak, places::BtSavtak},
      {&f.BtTrekant, places::BtTrekant}, {&f.BtFirkant, places::BtFirkant},
      {&f.BtDefault, places::BtDefault}, {&f.BtViolin, places::BtViolin},
  };
  for (const PresetRow& preset : presets) {
    preset.button->SetLeft(preset.place.left);
  }
  for (const PresetRow& preset : presets) {
    preset.button->SetTop(preset.place.top);
  }
  f.BtSavtak.SetVisible(false);
  f.BtTrekant.SetVisible(false);
  f.BtFirkant.SetVisible(false);
  // 16.
  Place(f.BtReset, places::BtReset);
  Place(f.BtVisFormler, places::BtVisFormler);
  Place(f.BtTilbage, places::BtTilbage);
  f.BtTilbage.SetVisible(false);
  Place(f.CheckboxLyd, places::CheckboxLyd);
  // 17.
  Place(f.Button2, places::Button2);
}

// Stages 18 to 20: the simple partial group and its twelve columns.
void LayOutPartialColumns(TForm1& f) {
  // 18.
  PlaceAndSize(f.GbPar, places::GbPar);
  // 19.
  for (int n = 1; n <= 12; ++n) {
    const std::string number = std::to_string(n);
    f.PartialSlider.With(n, [n](platform::ScrollBar& slider) {
      const Box place = places::PartialSlider(n);
      Place(slider, place);
      slider.SetHeight(place.height);
    });
    f.PartialPanel.With(n, [n](platform::Panel& panel) {
      const Box place = places::PartialPanel(n);
      Place(panel, place);
      panel.SetWidth(place.width);
    });
    f.BarPanel.With(n, [n, &number](platform::Panel& heading) {
      const Box place = places::BarPanel(n);
      heading.SetCaption(number);
      PlaceAndSize(heading, place);
      heading.SetBevelOuter(platform::Bevel::None);
    });
    f.CbPanel.With(n, [n, &number](platform::Panel& heading) {
      const Box place = places::CbPanel(n);
      heading.SetCaption(number);
      PlaceAndSize(heading, place);
      heading.SetBevelOuter(platform::Bevel::None);
      heading.SetVisible(false);
    });
  }
  // 20. SB1Change .. Sb12Change, so that every value panel shows its level.
  for (int n = 1; n <= 12; ++n) {
    f.PartialSliderChange(n);
  }
}

// Stages 21 to 25: the extended partial group, the value-entry panels and
// the graph's erase panel.
void LayOutExtendedGroup(TForm1& f) {
  // 21.
  Place(f.LbSinCosSamletOvertone, places::LbSinCosSamletOvertone);
  Place(f.LbSin, places::LbSin);
  Place(f.LbSin2, places::LbSin2);
  Place(f.LbCos, places::LbCos);
  Place(f.LbCos2, places::LbCos2);
  // 22.
  PlaceAndSize(f.PlAngivVaerdi, places::PlAngivVaerdi);
  PlaceAndSize(f.PlAngivVaerdi2, places::PlAngivVaerdi2);
  // 23.
  PlaceAndSize(f.PFjernGraf, places::PFjernGraf);
  // 24.
  PlaceAndSize(f.GbSinCos, places::GbSinCos);
}

// Stage 25: the columns of the extended group line up with the simple ones.
void LayOutSineCosineColumns(TForm1& f) {
  const auto placeSlider = [](const Box& place) {
    return [place](platform::ScrollBar& slider) {
      Place(slider, place);
      slider.SetHeight(place.height);
    };
  };
  const auto placePanel = [](const Box& place) {
    return [place](platform::Panel& panel) { PlaceAndSize(panel, place); };
  };
  for (int n = 1; n <= 12; ++n) {
    f.SinCosSlider[kSineRow].With(n, placeSlider(places::SineSlider(n)));
    f.SinCosSlider[kCosineRow].With(n, placeSlider(places::CosineSlider(n)));
    f.SinCosPanel[1].With(n, placePanel(places::SinePanel(n)));
    f.SinCosPanel[2].With(n, placePanel(places::CosinePanel(n)));
    f.SinCosPanel[3].With(n, placePanel(places::AmplitudePanel(n)));
  }
}

// Stages 26 to 31: the envelope and vibrato groups with their plots and
// settings.
void LayOutCurveEditors(TForm1& f) {
  // 26.
  Place(f.Panel1, places::Panel1);
  // 27.
  PlaceAndSize(f.GbIndhyldning, places::GbIndhyldning);
  Place(f.BtnSkiftBaereFunkMBesked, places::BtnSkiftBaereFunkMBesked);
  // 28.
  Place(f.LbTid1, places::LbTid1);
  Place(f.LbTid2, places::LbTid2);
  Place(f.LbY1, places::LbY1);
  Place(f.LbY2, places::LbY2);
  Place(f.LbIndhyldKurveNr, places::LbIndhyldKurveNr);
  f.LbIndhyldKurveNr.SetCaption(CurveNumberCaption(f.Services.texts, 1));
  // 29.
  Place(f.BtEksempel1, places::BtEksempel1);
  Place(f.BtEksempel2, places::BtEksempel2);
  Place(f.LEks1, places::LEks1);
  Place(f.LEks2a, places::LEks2a);
  PlaceAndSize(f.GbVibrato, places::GbVibrato);
  f.BtnSkiftVibratoFunk.SetLeft(places::BtnSkiftVibratoFunk.left);
  f.BtnSkiftVibratoFunk.SetTop(f.BtnSkiftBaereFunk.Top());
  // 30.
  Place(f.LbVibratodybde, places::LbVibratodybde);
  Place(f.SBVibratoDybde, places::SBVibratoDybde);
  Place(f.LabelVibratodybde, places::LabelVibratodybde);
  Place(f.LbVibratofrekvens, places::LbVibratofrekvens);
  Place(f.LabelVibratofrekvens, places::LabelVibratofrekvens);
  Place(f.SBVibratoFrekvens, places::SBVibratoFrekvens);
  Place(f.LbVibratoKurveNr, places::LbVibratoKurveNr);
  f.LbVibratoKurveNr.SetCaption(CurveNumberCaption(f.Services.texts, 1));
  // 31.
  PlaceAndSize(f.Panel2, places::Panel2);
}

// Stages 32 and 33: the help buttons at the right of their groups, and the
// "g(x)=" badge on the help panel.
void LayOutHelp(TForm1& f) {
  // 32.
  struct HelpRow {
    platform::BitmapButton* button;
    Box place;
  };
  const HelpRow helpButtons[] = {
      {&f.BtHelp1, places::BtHelp1}, {&f.BtHelp2, places::BtHelp2}, {&f.BtHelp3, places::BtHelp3},
      {&f.BtHelp4, places::BtHelp4}, {&f.BtHelp5, places::BtHelp5}, {&f.BtHelp6, places::BtHelp6},
      {&f.BtHelp7, places::BtHelp7},
  };
  for (const HelpRow& help : helpButtons) {
    help.button->SetLeft(help.place.left);
    help.button->SetTop(help.place.top);
  }
  // 33.
  Place(f.plHelp0, places::plHelp0);
  f.plHelp0.SetVisible(true);
}

}  // namespace

void TForm1::BtnGivPladsClick() {
  LayOutWindowAndFormula(*this);   // stages 1-5
  LayOutTutorialChoices(*this);    // stage 6
  LayOutSoundGroup(*this);         // stages 7-8
  LayOutFrequencyGroup(*this);     // stages 9-13
  LayOutPresetColumn(*this);       // stages 14-17
  LayOutPartialColumns(*this);     // stages 18-20
  LayOutExtendedGroup(*this);      // stages 21-24
  LayOutSineCosineColumns(*this);  // stage 25
  LayOutCurveEditors(*this);       // stages 26-31
  LayOutHelp(*this);               // stages 32-33
}

}  // namespace klangvirke
