/*
 * Keeps the sine and cosine sliders, the tone's levels, the captions and the graph in step, and
 * exchanges levels with the simple view when the model is switched. A slider change enters through
 * SliderChanged, which notes row and partial in State; ApplySliderChange then stores the level,
 * rewrites the captions and redraws. SwitchModel brings the simple levels in by the same path and
 * hands the sine levels back through links_, until State.SimpleLocked ends the exchange both ways.
 * Start has to run before the first switch, because it sets the texts SwitchModel compares.
 */
#include "partials/extended_model_panel.h"

#include <cmath>
#include <optional>

#include "engine/number_text.h"
#include "engine/round_half_even.h"
#include "links/help_topic_numbers.h"
#include "partials/sincos_slider.h"

namespace klangvirke {
namespace {

constexpr const char* kTextContext = "Window";

// The strength of a partial with both parts, in whole hundredths.
int CombinedLevel(int sine, int cosine) {
  // Squaring drops the sign: -50 and 0 give 50, 60 and 80 give 100. Two parts of 100 give 141, so
  // the strength can exceed either part.
  return RoundHalfEven(std::sqrt(static_cast<double>(sine * sine + cosine * cosine)));
}

}  // namespace

// GbSinCos is declared first and so is built before the controls placed in it. The headings Cb1 to
// cb12 and Button2 belong to the window, so hiding the group does not hide them. The settings,
// separator, texts and the objects behind links are held by reference and must outlive the panel.
ExtendedModelPanel::ExtendedModelPanel(platform::Window& window, ToneSettings& settings,
                                       const std::string& decimalSeparator,
                                       const platform::Texts& texts, Links links)
    : GbSinCos{"GbSinCos", &window},
      SbSinCos11{"SbSinCos11", &GbSinCos, true},
      SbSinCos12{"SbSinCos12", &GbSinCos, true},
      SbSinCos13{"SbSinCos13", &GbSinCos, true},
      SbSinCos14{"SbSinCos14", &GbSinCos, true},
      SbSinCos15{"SbSinCos15", &GbSinCos, true},
      SbSinCos16{"SbSinCos16", &GbSinCos, true},
      SbSinCos17{"SbSinCos17", &GbSinCos, true},
      SbSinCos18{"SbSinCos18", &GbSinCos, true},
      SbSinCos19{"SbSinCos19", &GbSinCos, true},
      SbSincos110{"SbSincos110", &GbSinCos, true},
      SbSinCos111{"SbSinCos111", &GbSinCos, true},
      SbSinCos112{"SbSinCos112", &GbSinCos, true},
      SbSinCos21{"SbSinCos21", &GbSinCos, true},
      SbSinCos22{"SbSinCos22", &GbSinCos, true},
      SbSinCos23{"SbSinCos23", &GbSinCos, true},
      SbSinCos24{"SbSinCos24", &GbSinCos, true},
      SbSinCos25{"SbSinCos25", &GbSinCos, true},
      SbSinCos26{"SbSinCos26", &GbSinCos, true},
      SbSinCos27{"SbSinCos27", &GbSinCos, true},
      SbSinCos28{"SbSinCos28", &GbSinCos, true},
      SbSinCos29{"SbSinCos29", &GbSinCos, true},
      SbSinCos210{"SbSinCos210", &GbSinCos, true},
      SbSinCos211{"SbSinCos211", &GbSinCos, true},
      SbSinCos212{"SbSinCos212", &GbSinCos, true},
      PSinCos11{"PSinCos11", &GbSinCos},
      PSinCos12{"PSinCos12", &GbSinCos},
      PSinCos13{"PSinCos13", &GbSinCos},
      PSinCos14{"PSinCos14", &GbSinCos},
      PSinCos15{"PSinCos15", &GbSinCos},
      PSinCos16{"PSinCos16", &GbSinCos},
      PSinCos17{"PSinCos17", &GbSinCos},
      PSinCos18{"PSinCos18", &GbSinCos},
      PSinCos19{"PSinCos19", &GbSinCos},
      PSinCos110{"PSinCos110", &GbSinCos},
      PSinCos111{"PSinCos111", &GbSinCos},
      PsinCos112{"PsinCos112", &GbSinCos},
      PSinCos21{"PSinCos21", &GbSinCos},
      PSinCos22{"PSinCos22", &GbSinCos},
      PSinCos23{"PSinCos23", &GbSinCos},
      PSinCos24{"PSinCos24", &GbSinCos},
      PSinCos25{"PSinCos25", &GbSinCos},
      PSinCos26{"PSinCos26", &GbSinCos},
      PSinCos27{"PSinCos27", &GbSinCos},
      PSinCos28{"PSinCos28", &GbSinCos},
      PSinCos29{"PSinCos29", &GbSinCos},
      PsinCos210{"PsinCos210", &GbSinCos},
      PSinCos211{"PSinCos211", &GbSinCos},
      PSinCos212{"PSinCos212", &GbSinCos},
      PSinCos31{"PSinCos31", &GbSinCos},
      PSinCos32{"PSinCos32", &GbSinCos},
      PSinCos33{"PSinCos33", &GbSinCos},
      PSinCos34{"PSinCos34", &GbSinCos},
      PSinCos35{"PSinCos35", &GbSinCos},
      PSinCos36{"PSinCos36", &GbSinCos},
      PSinCos37{"PSinCos37", &GbSinCos},
      PSinCos38{"PSinCos38", &GbSinCos},
      PSinCos39{"PSinCos39", &GbSinCos},
      PSinCos310{"PSinCos310", &GbSinCos},
      PSinCos311{"PSinCos311", &GbSinCos},
      PSinCos312{"PSinCos312", &GbSinCos},
      LbSin{"LbSin", &GbSinCos},
      LbSin2{"LbSin2", &GbSinCos},
      LbCos{"LbCos", &GbSinCos},
      LbCos2{"LbCos2", &GbSinCos},
      LbSinCosSamletOvertone{"LbSinCosSamletOvertone", &GbSinCos},
      BtHelp5{"BtHelp5", &GbSinCos},
      Cb1{"Cb1", &window},
      cb2{"cb2", &window},
      cb3{"cb3", &window},
      cb4{"cb4", &window},
      cb5{"cb5", &window},
      cb6{"cb6", &window},
      cb7{"cb7", &window},
      cb8{"cb8", &window},
      cb9{"cb9", &window},
      cb10{"cb10", &window},
      cb11{"cb11", &window},
      cb12{"cb12", &window},
      Button2{"Button2", &window},
      Graph{window, settings},
      settings_(settings),
      decimalSeparator_(decimalSeparator),
      texts_(texts),
      links_(links) {}

// The place in the list ties a slider to its partial. The list names the members themselves, so it
// is complete even while the SinCosSlider table is still empty.
ExtendedModelPanel::Row<platform::ScrollBar> ExtendedModelPanel::SineSliders() {
  return {&SbSinCos11, &SbSinCos12, &SbSinCos13, &SbSinCos14,  &SbSinCos15,  &SbSinCos16,
          &SbSinCos17, &SbSinCos18, &SbSinCos19, &SbSincos110, &SbSinCos111, &SbSinCos112};
}

ExtendedModelPanel::Row<platform::ScrollBar> ExtendedModelPanel::CosineSliders() {
  return {&SbSinCos21, &SbSinCos22, &SbSinCos23, &SbSinCos24,  &SbSinCos25,  &SbSinCos26,
          &SbSinCos27, &SbSinCos28, &SbSinCos29, &SbSinCos210, &SbSinCos211, &SbSinCos212};
}

ExtendedModelPanel::Row<platform::Panel> ExtendedModelPanel::SinePanels() {
  return {&PSinCos11, &PSinCos12, &PSinCos13, &PSinCos14,  &PSinCos15,  &PSinCos16,
          &PSinCos17, &PSinCos18, &PSinCos19, &PSinCos110, &PSinCos111, &PsinCos112};
}

ExtendedModelPanel::Row<platform::Panel> ExtendedModelPanel::CosinePanels() {
  return {&PSinCos21, &PSinCos22, &PSinCos23, &PSinCos24,  &PSinCos25,  &PSinCos26,
          &PSinCos27, &PSinCos28, &PSinCos29, &PsinCos210, &PSinCos211, &PSinCos212};
}

ExtendedModelPanel::Row<platform::Panel> ExtendedModelPanel::CombinedPanels() {
  return {&PSinCos31, &PSinCos32, &PSinCos33, &PSinCos34,  &PSinCos35,  &PSinCos36,
          &PSinCos37, &PSinCos38, &PSinCos39, &PSinCos310, &PSinCos311, &PSinCos312};
}

ExtendedModelPanel::Row<platform::Panel> ExtendedModelPanel::ColumnHeadings() {
  return {&Cb1, &cb2, &cb3, &cb4, &cb5, &cb6, &cb7, &cb8, &cb9, &cb10, &cb11, &cb12};
}

void ExtendedModelPanel::Start() {
  State.ToExtendedText = texts_.Translate(
      kTextContext,
      KLANGVIRKE_TEXT("Window", "SKIFT TIL UDVIDET MODEL - med grafen for svingning"));
  State.ToSimpleText = texts_.Translate(
      kTextContext,
      KLANGVIRKE_TEXT("Window", "SKIFT TIL SIMPEL MODEL - med indhyldning og vibrato"));
  // SwitchModel flips the caption and the visibility separately, so they have to start as a
  // matching pair: the text offering the extended model, with the group hidden.
  Button2.SetCaption(State.ToExtendedText);
  GbSinCos.SetVisible(false);
  // The waveform graph belongs to the extended view; a Reset from there
  // removes it as the switch back to the simple view does.
  Graph.Erase();
  State.SimpleLocked = false;
  Graph.Start();
}

// One handler serves both directions, and its order matters: the visibility is flipped first
// because ApplySliderChange looks at it, then levels are carried in, then the lock is decided, and
// only then are levels carried back. With sine -30 and cosine 0 on a partial, the way back locks
// the simple view, skips the carry and shows the strength 0.3 on that partial's simple panel.
void ExtendedModelPanel::SwitchModel() {
  Button2.SetCaption(Button2.Caption() == State.ToExtendedText ? State.ToSimpleText
                                                               : State.ToExtendedText);
  GbSinCos.SetVisible(!GbSinCos.Visible());
  const bool extended = GbSinCos.Visible();
  if (extended) {
    ShowColumnHeadings(true);
    links_.entry.SetShownModel(kSinCosLevel);
    Explain(links_.help, kTopicExtendedModel);
  } else {
    links_.entry.SetShownModel(kSimpleLevel);
    ShowColumnHeadings(false);
  }
  Graph.Erase();
  links_.view.ShowSimpleViewControls(!extended);
  links_.view.ShowWaveShapePresets(true);
  // Skipped once locked, since the simple sliders no longer stand for the partials and would
  // overwrite the sine levels.
  if (extended && !State.SimpleLocked) {
    CarrySimpleLevelsIn();
  }
  // Comes before the carry back, which tests the flag again, so that a negative sine level never
  // reaches a simple slider. It runs on the way in too, where cosine parts already in the settings
  // lock at once.
  if (!State.SimpleLocked) {
    LockSimpleModelIfNeeded();
  }
  if (!extended && !State.SimpleLocked) {
    CarrySineLevelsBack();
  }
  if (!extended) {
    links_.view.ShowWaveShapePresets(false);
    ShowCombinedLevelsOnSimplePanels();
  }
  // The graph was erased above, and a locked switch applies no slider change that would draw it
  // again.
  if (extended) {
    DrawWaveformGraph();
  }
  links_.help.SetTopicOpen(kTopicEnvelopeCurve, false);  // the curve redraw below opens it again
  links_.curves.RedrawCurves();
}

// The partial-number headings under the sine/cosine columns.
void ExtendedModelPanel::ShowColumnHeadings(bool shown) {
  for (int k = 1; k <= kPartialCount; ++k) {
    CbPanel.With(k, [shown](platform::Panel& heading) { heading.SetVisible(shown); });
  }
}

// The simple levels onto the sine sliders; then every sine slider's change
// is applied, so that all panels and the graph are up to date even where a
// position did not change.
void ExtendedModelPanel::CarrySimpleLevelsIn() {
  for (int k = 1; k <= kPartialCount; ++k) {
    if (const std::optional<int> level = links_.partials.LevelOnSimpleSlider(k)) {
      SinCosSlider[kSineRow].With(k, [&level](platform::ScrollBar& sine) {
        sine.SetPosition(SinCosSliderPosition(*level));
      });
    }
  }
  // The group is visible by now, so each change applied also redraws the graph.
  for (int k = 1; k <= kPartialCount; ++k) {
    SliderChanged(kSineRow, k);
  }
}

// The simple model shows a partial only with a sine level of 0 or more and
// no cosine part; any other partial locks it.
void ExtendedModelPanel::LockSimpleModelIfNeeded() {
  for (int k = 1; k <= kPartialCount; ++k) {
    if (settings_.PartialLevel[kSineRow][k] < 0 || settings_.PartialLevel[kCosineRow][k] != 0) {
      // Sine 40 with cosine 0 passes; sine 40 with cosine 5, or sine -1, ends up here. The flag is
      // only set, never cleared, in this method: bringing the levels back into range does not
      // unlock the simple view, which takes Start or UnlockSimpleModel.
      State.SimpleLocked = true;
      DisableSimpleView();
    }
  }
}

// The sine levels back onto the simple sliders, whose change handlers set
// the simple levels, their panels and the normalisation.
void ExtendedModelPanel::CarrySineLevelsBack() {
  for (int k = 1; k <= kPartialCount; ++k) {
    SinCosSlider[kSineRow].With(k, [this, k](platform::ScrollBar& sine) {
      links_.partials.SetSimpleSliderLevel(k, SinCosSliderLevel(sine.Position()));
    });
  }
}

// Where the views are matched this is the text a simple panel already shows;
// in a locked simple view the disabled panels show the combined strengths.
void ExtendedModelPanel::ShowCombinedLevelsOnSimplePanels() {
  for (int k = 1; k <= kPartialCount; ++k) {
    // Copies the caption, not a level, so it relies on ApplySliderChange having kept row 3
    // current. Sine 50 with cosine 0 reads 0.5 in both views; sine 60 with cosine 80 reads 1.
    SinCosPanel[3].With(k, [this, k](platform::Panel& combined) {
      links_.partials.ShowOnSimplePanel(k, combined.Caption());
    });
  }
}

void ExtendedModelPanel::DisableSimpleView() {
  // Leaves State.SimpleLocked alone, so a direct call does not end the exchange of levels;
  // LockSimpleModelIfNeeded does both.
  links_.partials.DisableSimpleView();
}

void ExtendedModelPanel::SliderChanged(int row, int partial) {
  State.SliderRow = row;
  State.SliderCol = partial;
  ApplySliderChange();
}

void ExtendedModelPanel::ApplySliderChange() {
  const int r = State.SliderRow;
  const int k = State.SliderCol;
  // Both fields are 0 until a slider has changed, so an earlier call ends here. The test also
  // keeps out row 3, which has panels but no sliders.
  if (r != kSineRow && r != kCosineRow) {
    return;
  }
  const platform::ScrollBar* slider = SinCosSlider[r][k];
  // Without a table entry the level in the settings stays as it was.
  if (slider == nullptr) {
    return;
  }
  // Stored first, because the combined strength below reads both parts back from the settings.
  settings_.PartialLevel[r][k] = SinCosSliderLevel(slider->Position());
  SinCosPanel[r].With(k, [&](platform::Panel& panel) {
    panel.SetCaption(LevelText(settings_.PartialLevel[r][k], decimalSeparator_));
  });
  const int combined =
      CombinedLevel(settings_.PartialLevel[kSineRow][k], settings_.PartialLevel[kCosineRow][k]);
  SinCosPanel[3].With(
      k, [&](platform::Panel& panel) { panel.SetCaption(LevelText(combined, decimalSeparator_)); });
  if (GbSinCos.Visible()) {
    DrawWaveformGraph();  // normalises the coefficients before it draws
  }
}

// The panels stay usable while another value is being typed: a click on one
// of them then edits the part clicked.
void ExtendedModelPanel::EnterLevel(int row, int partial) {
  links_.entry.OpenSinCosLevelEntry(row, partial);
}

// Only moves the slider; the level reaches the settings and captions through the change handler.
// The row is not checked here, so callers must pass 1 or 2.
void ExtendedModelPanel::SetSinCosSliderLevel(int row, int partial, int level) {
  SinCosSlider[row].With(partial, [level](platform::ScrollBar& slider) {
    slider.SetPosition(SinCosSliderPosition(level));
  });
}

// The model switch; the sine/cosine sliders and panels stay usable.
void ExtendedModelPanel::AddChoicesToLock(ChoiceLock& choices) {
  choices.Add(Button2);
  choices.Add(BtHelp5);
}

}  // namespace klangvirke
