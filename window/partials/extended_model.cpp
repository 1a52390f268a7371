// The extended model of the partials: a sine and a cosine slider per
// partial with their value panels, and the switch between this model and
// the simple one. The switch carries the sine levels between the two views
// for as long as the simple sliders can show the partials; once a partial has
// a negative sine part or any cosine part it disables the simple sliders and
// stops matching the views.
#include <cmath>

#include "engine/round_half_even.h"
#include "links/entry_kind.h"
#include "links/help_topic_numbers.h"
#include "partials/number_text.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

// The strength of a partial with both parts, in whole hundredths.
int CombinedLevel(int sine, int cosine) {
  return RoundHalfEven(std::sqrt(static_cast<double>(sine * sine + cosine * cosine)));
}

// The partial-number headings under the sine/cosine columns.
void ShowColumnHeadings(TForm1& f, bool shown) {
  for (int k = 1; k <= kPartialCount; ++k) {
    f.CbPanel.With(k, [shown](platform::Panel& heading) { heading.SetVisible(shown); });
  }
}

// The frequency group, the tone controls and the curve editors belong to the
// simple view; the waveform graph takes their place in the extended one.
// Controls of tones beyond the tone count keep their visibility.
void ShowSimpleViewControls(TForm1& f, bool shown) {
  platform::Control* always[] = {
      &f.GbFrekvens,          &f.GbIndhyldning, &f.BtnSkiftBaereFunk, &f.GbVibrato,
      &f.BtnSkiftVibratoFunk, &f.RBEnToner,     &f.RBToToner,         &f.RBTreToner,
      &f.RBFireToner,         &f.SBToneEn,      &f.LblToneEn,
  };
  for (platform::Control* control : always) {
    control->SetVisible(shown);
  }
  for (int tone = 2; tone <= f.Settings.ToneCount && tone <= kMaxTones; ++tone) {
    f.ToneSlider(tone).SetVisible(shown);
    f.TonePanel(tone).SetVisible(shown);
  }
}

void ShowWaveShapePresets(TForm1& f, bool shown) {
  f.BtSavtak.SetVisible(shown);
  f.BtTrekant.SetVisible(shown);
  f.BtFirkant.SetVisible(shown);
}

// The simple levels onto the sine sliders (a sine slider's position is minus
// its level, a simple slider's 100 minus it); then every sine slider's change
// is applied, so that all panels and the graph are up to date even where a
// position did not change.
void CarrySimpleLevelsIn(TForm1& f) {
  for (int k = 1; k <= kPartialCount; ++k) {
    f.PartialSlider.With(k, [&f, k](platform::ScrollBar& simple) {
      f.SinCosSlider[kSineRow].With(
          k, [&simple](platform::ScrollBar& sine) { sine.SetPosition(simple.Position() - 100); });
    });
  }
  for (int k = 1; k <= kPartialCount; ++k) {
    f.SinCosSliderChange(kSineRow, k);
  }
}

// The simple model shows a partial only with a sine level of 0 or more and
// no cosine part; any other partial locks it.
void LockSimpleModelIfNeeded(TForm1& f) {
  for (int k = 1; k <= kPartialCount; ++k) {
    if (f.Settings.PartialLevel[kSineRow][k] < 0 || f.Settings.PartialLevel[kCosineRow][k] != 0) {
      f.Model.SimpleLocked = true;
      f.BtnDisableSkydereClick();
    }
  }
}

// The sine levels back onto the simple sliders, whose change handlers set
// the simple levels, their panels and the normalisation.
void CarrySineLevelsBack(TForm1& f) {
  for (int k = 1; k <= kPartialCount; ++k) {
    f.SinCosSlider[kSineRow].With(k, [&f, k](platform::ScrollBar& sine) {
      f.PartialSlider.With(
          k, [&sine](platform::ScrollBar& simple) { simple.SetPosition(sine.Position() + 100); });
    });
  }
}

// Where the views are matched this is the text a simple panel already shows;
// in a locked simple view the disabled panels show the combined strengths.
void ShowCombinedLevelsOnSimplePanels(TForm1& f) {
  for (int k = 1; k <= kPartialCount; ++k) {
    f.SinCosPanel[3].With(k, [&f, k](platform::Panel& combined) {
      f.PartialPanel.With(
          k, [&combined](platform::Panel& simple) { simple.SetCaption(combined.Caption()); });
    });
  }
}

}  // namespace

void TForm1::Button2Click() {
  Button2.SetCaption(Button2.Caption() == Model.ToExtendedText ? Model.ToSimpleText
                                                               : Model.ToExtendedText);
  GbSinCos.SetVisible(!GbSinCos.Visible());
  const bool extended = GbSinCos.Visible();
  if (extended) {
    ShowColumnHeadings(*this, true);
    Entry.Kind = kSinCosLevel;
    Help.Topic = kTopicExtendedModel;
    BtHelpClick();
  } else {
    Entry.Kind = kSimpleLevel;
    ShowColumnHeadings(*this, false);
  }
  Form1.EraseUnder(PFjernGraf);
  ShowSimpleViewControls(*this, !extended);
  ShowWaveShapePresets(*this, true);
  if (extended && !Model.SimpleLocked) {
    CarrySimpleLevelsIn(*this);
  }
  if (!Model.SimpleLocked) {
    LockSimpleModelIfNeeded(*this);
  }
  if (!extended && !Model.SimpleLocked) {
    CarrySineLevelsBack(*this);
  }
  if (!extended) {
    ShowWaveShapePresets(*this, false);
    ShowCombinedLevelsOnSimplePanels(*this);
  }
  if (extended) {
    BtTegnGrafClick();
  }
  Help.TopicOpen[kTopicEnvelopeCurve] = false;  // the curve redraw below opens it again
  BtOpdaterIndhyldningClick();
}

void TForm1::BtnDisableSkydereClick() {
  for (int k = 1; k <= kPartialCount; ++k) {
    PartialSlider.With(k, [](platform::ScrollBar& slider) { slider.SetEnabled(false); });
    PartialPanel.With(k, [](platform::Panel& panel) {
      panel.SetEnabled(false);
      panel.SetBevelOuter(platform::Bevel::None);
    });
  }
}

void TForm1::SinCosSliderChange(int row, int n) {
  Model.SliderRow = row;
  Model.SliderCol = n;
  BtOpdaterSbSinCosClick();
}

void TForm1::BtOpdaterSbSinCosClick() {
  const int r = Model.SliderRow;
  const int k = Model.SliderCol;
  if (r != kSineRow && r != kCosineRow) {
    return;
  }
  const platform::ScrollBar* slider = SinCosSlider[r][k];
  if (slider == nullptr) {
    return;
  }
  // The top of a slider (position -100) is level 100.
  Settings.PartialLevel[r][k] = -slider->Position();
  const std::string& separator = Services.decimalSeparator;
  SinCosPanel[r].With(k, [&](platform::Panel& panel) {
    panel.SetCaption(LevelText(Settings.PartialLevel[r][k], separator));
  });
  const int combined =
      CombinedLevel(Settings.PartialLevel[kSineRow][k], Settings.PartialLevel[kCosineRow][k]);
  SinCosPanel[3].With(
      k, [&](platform::Panel& panel) { panel.SetCaption(LevelText(combined, separator)); });
  if (GbSinCos.Visible()) {
    BtTegnGrafClick();  // normalises the coefficients before it draws
  }
}

// Opens the value entry for the sine (row 1) or cosine (row 2) part of
// partial n. The kind is set here too, not only left at the extended model's
// resting value: the panels stay usable while another value is being typed,
// and a click on one of them must then edit the part clicked.
void TForm1::SinCosPanelClick(int row, int n) {
  Entry.Kind = kSinCosLevel;
  Entry.Row = row;
  Entry.Index = n;
  BtAngivVaerdiClick();
}

// The model switch; the sine/cosine sliders and panels stay usable.
void TForm1::AddModelChoicesToLock() {
  Choices.Add(Button2);
}

}  // namespace klangvirke
