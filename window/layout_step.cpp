// The start-up layout step: the 33 stages that place the
// controls for run time, hide what must not be seen at first, number the
// partial columns and bring radio buttons and value captions to their start
// state. It runs at every start and reset, so also on a window in use.
//
// A value given as "that of another control" is read from that control as
// it stands at that moment, as the stages are written.
#include <string>

#include "engine/round_half_even.h"
#include "window/form1.h"
#include "window/window_texts.h"

namespace klangvirke {
namespace {

using platform::Control;

void Place(Control& control, int left, int top) {
  control.SetLeft(left);
  control.SetTop(top);
}

// Stages 1 to 5: the window, the whole-window erase panel, the tutorial's
// graph notes and formula pieces.
void LayOutWindowAndFormula(TForm1& f) {
  // 1.
  f.Form1.SetHeight(617);
  f.Form1.SetWidth(698);
  // 2.
  f.PlFjernAlt.SetHeight(600);
  f.PlFjernAlt.SetWidth(900);
  Place(f.PlFjernAlt, 1, 1);
  f.PlFjernAlt.SetVisible(false);
  // 3.
  f.LbGrafInf1.SetVisible(false);
  f.LbGrafInf2.SetVisible(false);
  Place(f.LbGrafInf1, 136, 2);
  Place(f.LbGrafInf2, 73, 18);
  // 4.
  for (int n = 1; n <= 10; ++n) {
    f.FormulaPanel.With(n, [](platform::Panel& piece) { piece.SetTop(360); });
  }
  f.F11.SetTop(440);
  f.F12.SetTop(440);
  Place(f.LabelHVOR, 340, 420);
  f.LabelHVOR.SetVisible(false);
  for (int n = 1; n <= 12; ++n) {
    f.FormulaPanel.With(n, [](platform::Panel& piece) {
      piece.SetBevelOuter(platform::Bevel::None);
      piece.SetVisible(false);
    });
  }
  // 5.
  Place(f.PlVaelgFoerst, 120, 360);
  f.PlVaelgFoerst.SetVisible(false);
}

// Stage 6: the tutorial's choice groups and their start choices. Each check
// runs the button's click operation only if it was unchecked.
void LayOutTutorialChoices(TForm1& f) {
  // 6.1
  f.GbS.SetVisible(false);
  f.GbS.SetTop(240);
  f.GbS.SetLeft(40);
  f.GbS.SetWidth(140);
  // 6.2
  f.GbSI.SetVisible(false);
  f.GbSI.SetTop(f.GbS.Top());
  f.GbSI.SetWidth(f.GbS.Width());
  f.GbSI.SetLeft(200);
  f.RbSINej.SetChecked(true);
  // 6.3
  f.Gbsiv.SetVisible(false);
  f.Gbsiv.SetTop(f.GbS.Top());
  f.Gbsiv.SetWidth(f.GbS.Width());
  f.Gbsiv.SetLeft(360);
  f.GbSIVI.SetVisible(false);
  f.GbSIVI.SetTop(f.GbS.Top());
  f.GbSIVI.SetWidth(f.GbS.Width());
  f.GbSIVI.SetLeft(520);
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
  Place(f.LbVol, 16, 65);
  f.LbTid.SetTop(84);
  f.LbTid.SetLeft(f.LbVol.Left());
  Place(f.SBVol, 74, 68);
  f.SBLength.SetLeft(f.SBVol.Left());
  f.SBLength.SetTop(87);
  Place(f.LbSek, 168, 83);
  Place(f.Button1, 74, 14);
  Place(f.GbLyd, 16, 7);
  f.GbLyd.SetHeight(120);
  f.GbLyd.SetWidth(210);
  // 8.
  f.GbSampleRate.SetHeight(f.GbLyd.Height());
  f.GbSampleRate.SetWidth(80);
}

// Stages 9 to 13: the frequency group, the tone count and the tone controls.
void LayOutFrequencyGroup(TForm1& f) {
  // 9.
  Place(f.GbForsinkelse, 254, 10);
  f.GbForsinkelse.SetWidth(49);
  f.GbForsinkelse.SetHeight(107);
  f.PForsinkelse2.SetLeft(8);
  f.PForsinkelse2.SetTop(30);
  f.PForsinkelse3.SetLeft(8);
  f.PForsinkelse3.SetTop(f.PForsinkelse2.Top() + 24);
  f.PForsinkelse4.SetLeft(8);
  f.PForsinkelse4.SetTop(f.PForsinkelse2.Top() + 48);
  // 10.
  Place(f.GbFrekvens, 238, 8);
  f.GbFrekvens.SetWidth(350);
  f.GbFrekvens.SetHeight(f.GbLyd.Height());
  f.GbFrekvens.SetVisible(true);
  // 11.
  f.RBEnToner.SetTop(24);
  f.RBEnToner.SetLeft(256);
  f.RBToToner.SetTop(48);
  f.RBTreToner.SetTop(72);
  f.RBFireToner.SetTop(96);
  for (platform::RadioButton* count : {&f.RBToToner, &f.RBTreToner, &f.RBFireToner}) {
    count->SetLeft(f.RBEnToner.Left());
  }
  for (platform::RadioButton* count : {&f.RBEnToner, &f.RBToToner, &f.RBTreToner, &f.RBFireToner}) {
    count->SetVisible(true);
  }
  f.RBEnToner.SetChecked(true);
  f.RBEnTonerClick();
  // 12.
  Place(f.SBToneEn, 91, 21);
  Place(f.SBToneTo, 91, 45);
  Place(f.SBToneTre, f.SBToneEn.Left(), 69);
  Place(f.SBToneFire, f.SBToneEn.Left(), 93);
  f.SBToneEn.SetVisible(true);
  Place(f.LblToneEn, 190, 16);
  Place(f.LblToneTo, f.LblToneEn.Left(), 40);
  Place(f.LblToneTre, f.LblToneEn.Left(), 64);
  Place(f.LblToneFire, f.LblToneEn.Left(), 88);
  f.LblToneEn.SetVisible(true);
  // 13.
  f.GbSampleRate.SetHeight(f.GbLyd.Height());
}

// Stages 14 to 17: the instrument note, the preset column, the buttons below
// it and the model switch.
void LayOutPresetColumn(TForm1& f) {
  // 14.
  f.PInstrumentInf.SetTop(264);
  f.PInstrumentInf.SetLeft(440);
  Place(f.LInstrumentInf1, 8, 8);
  Place(f.LInstrumentInf2, 8, 24);
  // 15.
  struct PresetRow {
    platform::PushButton* button;
    int k;
  };
  const PresetRow presets[] = {
      {&f.BtSinus, 0},  {&f.BtTrompet, 1}, {&f.BtCla, 2},     {&f.BtFlute, 3},   {&f.BtKlaver, 4},
      {&f.BtSavtak, 7}, {&f.BtTrekant, 8}, {&f.BtFirkant, 9}, {&f.BtDefault, 6}, {&f.BtViolin, 5},
  };
  for (const PresetRow& preset : presets) {
    preset.button->SetLeft(595);
  }
  for (const PresetRow& preset : presets) {
    preset.button->SetTop(183 + 20 * preset.k);
  }
  f.BtSavtak.SetVisible(false);
  f.BtTrekant.SetVisible(false);
  f.BtFirkant.SetVisible(false);
  // 16.
  f.BtReset.SetLeft(f.BtSinus.Left());
  f.BtReset.SetTop(445);
  Place(f.BtVisFormler, 595, 395);
  f.BtTilbage.SetLeft(f.BtVisFormler.Left());
  f.BtTilbage.SetTop(f.BtVisFormler.Top() + 20);
  f.BtTilbage.SetVisible(false);
  f.CheckboxLyd.SetTop(f.BtVisFormler.Top() + 22);
  f.CheckboxLyd.SetLeft(f.BtTilbage.Left() - 100);
  // 17.
  f.Button2.SetTop(276);
  f.Button2.SetLeft(64);
}

// Stages 18 to 20: the simple partial group and its twelve columns.
void LayOutPartialColumns(TForm1& f) {
  // 18.
  Place(f.GbPar, 16, 135);
  f.GbPar.SetWidth(664);
  f.GbPar.SetHeight(176);
  // 19.
  for (int n = 1; n <= 12; ++n) {
    const std::string number = std::to_string(n);
    f.PartialSlider.With(n, [n](platform::ScrollBar& slider) {
      slider.SetHeight(65);
      slider.SetTop(36);
      slider.SetLeft(42 * n + 20);
    });
    f.PartialPanel.With(n, [n](platform::Panel& panel) {
      panel.SetWidth(36);
      panel.SetLeft(42 * n + 10 + RoundHalfEven(n / 5.0));
      panel.SetTop(106);
    });
    f.BarPanel.With(n, [n, &number](platform::Panel& heading) {
      heading.SetCaption(number);
      heading.SetLeft(42 * n + 32 - RoundHalfEven(n / 15.0));
      heading.SetTop(152);
      heading.SetBevelOuter(platform::Bevel::None);
      heading.SetHeight(18);
      heading.SetWidth(25);
    });
    f.CbPanel.With(n, [&f, n, &number](platform::Panel& heading) {
      heading.SetCaption(number);
      f.BarPanel.With(n, [&heading](platform::Panel& bar) { heading.SetLeft(bar.Left()); });
      heading.SetTop(312);
      heading.SetBevelOuter(platform::Bevel::None);
      heading.SetHeight(18);
      heading.SetWidth(25);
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
  Place(f.LbSinCosSamletOvertone, 16, 292);
  f.LbSin.SetLeft(12);
  f.LbSin2.SetLeft(12);
  f.LbSin.SetTop(56);
  f.LbSin2.SetTop(72);
  f.LbCos.SetLeft(11);
  f.LbCos2.SetLeft(15);
  f.LbCos.SetTop(214);
  f.LbCos2.SetTop(f.LbCos.Top() + 16);
  // 22.
  f.PlAngivVaerdi.SetWidth(321);
  f.PlAngivVaerdi.SetHeight(97);
  Place(f.PlAngivVaerdi, 200, 280);
  f.PlAngivVaerdi2.SetWidth(337);
  f.PlAngivVaerdi2.SetHeight(113);
  Place(f.PlAngivVaerdi2, 193, 273);
  // 23.
  f.PFjernGraf.SetTop(8);
  f.PFjernGraf.SetLeft(230);
  f.PFjernGraf.SetHeight(130);
  f.PFjernGraf.SetWidth(364);
  // 24.
  f.GbSinCos.SetTop(f.GbPar.Top());
  f.GbSinCos.SetLeft(16);
  f.GbSinCos.SetHeight(338);
  f.GbSinCos.SetWidth(f.GbPar.Width());
}

// Stage 25: the columns of the extended group line up with the simple ones.
void LayOutSineCosineColumns(TForm1& f) {
  platform::ControlTable<platform::ScrollBar, 12>& sine = f.SinCosSlider[kSineRow];
  platform::ControlTable<platform::ScrollBar, 12>& cosine = f.SinCosSlider[kCosineRow];
  for (int n = 1; n <= 12; ++n) {
    platform::ScrollBar* partialSlider = f.PartialSlider[n];
    platform::Panel* partialPanel = f.PartialPanel[n];
    sine.With(n, [partialSlider](platform::ScrollBar& slider) {
      slider.SetHeight(65);
      slider.SetTop(36);
      if (partialSlider != nullptr) {
        slider.SetLeft(partialSlider->Left());
      }
    });
    platform::ScrollBar* sineSlider = sine[n];
    cosine.With(n, [sineSlider](platform::ScrollBar& slider) {
      slider.SetHeight(65);
      slider.SetTop(196);
      if (sineSlider != nullptr) {
        slider.SetLeft(sineSlider->Left());
      }
    });
    platform::ScrollBar* cosineSlider = cosine[n];
    f.SinCosPanel[1].With(n, [partialPanel, sineSlider](platform::Panel& panel) {
      panel.SetWidth(36);
      if (partialPanel != nullptr) {
        panel.SetLeft(partialPanel->Left());
      }
      if (sineSlider != nullptr) {
        panel.SetTop(sineSlider->Top() + 72);
      }
      panel.SetHeight(17);
    });
    platform::Panel* sinePanel = f.SinCosPanel[1][n];
    const auto underCosine = [sinePanel, cosineSlider](platform::Panel& panel, int below) {
      panel.SetWidth(36);
      if (sinePanel != nullptr) {
        panel.SetLeft(sinePanel->Left());
      }
      if (cosineSlider != nullptr) {
        panel.SetTop(cosineSlider->Top() + below);
      }
      panel.SetHeight(17);
    };
    f.SinCosPanel[2].With(n, [&underCosine](platform::Panel& panel) { underCosine(panel, 72); });
    f.SinCosPanel[3].With(n, [&underCosine](platform::Panel& panel) { underCosine(panel, 112); });
  }
}

// Stages 26 to 31: the envelope and vibrato groups with their plots and
// settings.
void LayOutCurveEditors(TForm1& f) {
  // 26.
  f.Panel1.SetLeft(32);
  f.Panel1.SetTop(384);
  // 27.
  f.GbIndhyldning.SetLeft(f.GbLyd.Left());
  f.GbIndhyldning.SetTop(318);
  f.GbIndhyldning.SetWidth(f.GbLyd.Width());
  f.GbIndhyldning.SetHeight(49);
  Place(f.BtnSkiftBaereFunkMBesked, 8, 24);
  // 28.
  f.LbTid1.SetTop(450);
  f.LbTid1.SetLeft(160);
  f.LbTid2.SetTop(450);
  f.LbTid2.SetLeft(389);
  f.LbY1.SetTop(378);
  f.LbY1.SetLeft(28);
  f.LbY2.SetTop(f.LbY1.Top());
  f.LbY2.SetLeft(f.LbY1.Left() + f.LbTid2.Left() - f.LbTid1.Left());
  f.LbIndhyldKurveNr.SetTop(380);
  f.LbIndhyldKurveNr.SetLeft(116);
  f.LbIndhyldKurveNr.SetCaption(CurveNumberCaption(f.Services.texts, 1));
  // 29.
  Place(f.BtEksempel1, 174, 24);
  f.BtEksempel2.SetLeft(f.BtEksempel1.Left() + 118);
  f.BtEksempel2.SetTop(f.BtEksempel1.Top());
  f.LEks1.SetLeft(f.BtEksempel1.Left() + 4);
  f.LEks2a.SetLeft(f.BtEksempel1.Left() + 106);
  f.LEks1.SetTop(f.BtEksempel1.Top() - 15);
  f.LEks2a.SetTop(f.LEks1.Top());
  f.GbVibrato.SetLeft(f.GbFrekvens.Left());
  f.GbVibrato.SetTop(f.GbIndhyldning.Top());
  f.GbVibrato.SetWidth(443);
  f.GbVibrato.SetHeight(49);
  f.BtnSkiftVibratoFunk.SetLeft(8);
  f.BtnSkiftVibratoFunk.SetTop(f.BtnSkiftBaereFunk.Top());
  // 30.
  f.LbVibratodybde.SetTop(378);
  f.SBVibratoDybde.SetTop(f.LbVibratodybde.Top() + 18);
  f.LabelVibratodybde.SetTop(f.LbVibratodybde.Top() + 18);
  f.LbVibratofrekvens.SetTop(f.LbVibratodybde.Top() + 46);
  f.LabelVibratofrekvens.SetTop(f.LbVibratofrekvens.Top() + 18);
  f.SBVibratoFrekvens.SetTop(f.LbVibratofrekvens.Top() + 18);
  f.LbVibratodybde.SetLeft(415);
  f.SBVibratoDybde.SetLeft(f.LbVibratodybde.Left());
  f.LbVibratofrekvens.SetLeft(f.LbVibratodybde.Left());
  f.LabelVibratodybde.SetLeft(f.LbVibratodybde.Left() + 100);
  f.LabelVibratofrekvens.SetLeft(f.LbVibratofrekvens.Left() + 100);
  f.SBVibratoFrekvens.SetLeft(f.LbVibratofrekvens.Left());
  f.LbVibratoKurveNr.SetTop(380);
  f.LbVibratoKurveNr.SetLeft(333);
  f.LbVibratoKurveNr.SetCaption(CurveNumberCaption(f.Services.texts, 1));
  // 31.
  f.Panel2.SetHeight(200);
  f.Panel2.SetWidth(425);
  f.Panel2.SetTop(272);
  f.Panel2.SetLeft(205);
}

// Stages 32 and 33: the help buttons at the right of their groups, and the
// "g(x)=" badge on the help panel.
void LayOutHelp(TForm1& f) {
  // 32.
  struct HelpRow {
    platform::BitmapButton* button;
    platform::GroupBox* group;
  };
  const HelpRow helpButtons[] = {
      {&f.BtHelp1, &f.GbLyd},     {&f.BtHelp2, &f.GbFrekvens}, {&f.BtHelp3, &f.GbSampleRate},
      {&f.BtHelp4, &f.GbPar},     {&f.BtHelp5, &f.GbSinCos},   {&f.BtHelp6, &f.GbIndhyldning},
      {&f.BtHelp7, &f.GbVibrato},
  };
  for (const HelpRow& help : helpButtons) {
    help.button->SetLeft(help.group->Width() - 36);
    help.button->SetTop(14);
  }
  // 33.
  f.plHelp0.SetTop(539);
  f.plHelp0.SetLeft(600);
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
