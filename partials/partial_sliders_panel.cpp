/*
 * Links the simple model's sliders to the sine levels of the tone settings and to the value
 * panels. A slider's change goes to TakeSliderLevel, which stores the level, captions the panel
 * and normalises. Start levels and a slider's own change reach the controls directly, while
 * requests from other panels go through the control tables and skip a column whose entry is still
 * empty.
 */
#include "partials/partial_sliders_panel.h"

#include <cstddef>

#include "engine/number_text.h"
#include "links/entry_kind.h"
#include "partials/simple_slider.h"

namespace klangvirke {

PartialSlidersPanel::PartialSlidersPanel(platform::Control& window, ToneSettings& settings,
                                         const std::string& decimalSeparator, Links links)
    : GbPar{"GbPar", &window},
      SB1{"SB1", &GbPar, true},
      SB2{"SB2", &GbPar, true},
      SB3{"SB3", &GbPar, true},
      SB4{"SB4", &GbPar, true},
      SB5{"SB5", &GbPar, true},
      SB6{"SB6", &GbPar, true},
      SB7{"SB7", &GbPar, true},
      SB8{"SB8", &GbPar, true},
      SB9{"SB9", &GbPar, true},
      Sb10{"Sb10", &GbPar, true},
      Sb11{"Sb11", &GbPar, true},
      Sb12{"Sb12", &GbPar, true},
      P1{"P1", &GbPar},
      P2{"P2", &GbPar},
      P3{"P3", &GbPar},
      P4{"P4", &GbPar},
      P5{"P5", &GbPar},
      P6{"P6", &GbPar},
      P7{"P7", &GbPar},
      P8{"P8", &GbPar},
      P9{"P9", &GbPar},
      P10{"P10", &GbPar},
      P11{"P11", &GbPar},
      P12{"P12", &GbPar},
      BtHelp4{"BtHelp4", &GbPar},
      Lb1{"Lb1", &window},
      Lb2{"Lb2", &window},
      Lb3{"Lb3", &window},
      Lb4{"Lb4", &window},
      Lb5{"Lb5", &window},
      Lb6{"Lb6", &window},
      Lb7{"Lb7", &window},
      Lb8{"Lb8", &window},
      Lb9{"Lb9", &window},
      Lb10{"Lb10", &window},
      Lb11{"Lb11", &window},
      Lb12{"Lb12", &window},
      settings_(settings),
      decimalSeparator_(decimalSeparator),
      links_(links) {}

PartialSlidersPanel::Row<platform::ScrollBar> PartialSlidersPanel::Sliders() {
  return {&SB1, &SB2, &SB3, &SB4, &SB5, &SB6, &SB7, &SB8, &SB9, &Sb10, &Sb11, &Sb12};
}

PartialSlidersPanel::Row<platform::Panel> PartialSlidersPanel::LevelPanels() {
  return {&P1, &P2, &P3, &P4, &P5, &P6, &P7, &P8, &P9, &P10, &P11, &P12};
}

PartialSlidersPanel::Row<platform::Panel> PartialSlidersPanel::Headings() {
  return {&Lb1, &Lb2, &Lb3, &Lb4, &Lb5, &Lb6, &Lb7, &Lb8, &Lb9, &Lb10, &Lb11, &Lb12};
}

// Partials count from 1 and the row from 0. An n outside 1 to 12 makes at() throw; 0 does too, as
// -1 turns into a huge index. The reference is to the member, so it outlives the temporary row.
platform::ScrollBar& PartialSlidersPanel::Slider(int n) {
  return *Sliders().at(static_cast<std::size_t>(n - 1));
}

platform::Panel& PartialSlidersPanel::LevelPanel(int n) {
  return *LevelPanels().at(static_cast<std::size_t>(n - 1));
}

// Takes the levels from fresh start settings, not from settings_, which follows only as each
// slider's change runs TakeSliderLevel.
void PartialSlidersPanel::SetStartLevels() {
  const ToneSettings start = StartToneSettings();
  for (int n = 1; n <= kPartialCount; ++n) {
    Slider(n).SetPosition(SimpleSliderPosition(start.PartialLevel[kSineRow][n]));
  }
}

void PartialSlidersPanel::TakeSliderLevel(int n) {
  const int level = SimpleSliderLevel(Slider(n).Position());
  settings_.PartialLevel[kSineRow][n] = level;
  // Reached through the control table, so skipped while it is still empty.
  PartialPanel.With(
      n, [&](platform::Panel& panel) { panel.SetCaption(LevelText(level, decimalSeparator_)); });
  // Comes after the store, or the coefficients would follow the old level.
  NormalisePartials();
}

void PartialSlidersPanel::OpenLevelEntry(int n) {
  links_.entry.OpenValueEntry(kSimpleLevel, n);
}

void PartialSlidersPanel::NormalisePartials() {
  // The qualification is needed: inside the class the member of the same name hides the free
  // function that takes the settings.
  klangvirke::NormalisePartials(settings_);
}

void PartialSlidersPanel::SetSliderLevel(int n, int level) {
  PartialSlider.With(
      n, [level](platform::ScrollBar& slider) { slider.SetPosition(SimpleSliderPosition(level)); });
}

// An empty result means the column has no table entry yet, which callers must keep apart from a
// level of 0.
std::optional<int> PartialSlidersPanel::LevelOnSlider(int n) const {
  const platform::ScrollBar* slider = PartialSlider[n];
  if (slider == nullptr) {
    return std::nullopt;
  }
  return SimpleSliderLevel(slider->Position());
}

// Changes the caption alone, so a panel can show a combined strength while its slider and the
// stored sine level stay put; the next TakeSliderLevel for n overwrites it.
void PartialSlidersPanel::ShowOnPanel(int n, const std::string& text) {
  PartialPanel.With(n, [&text](platform::Panel& panel) { panel.SetCaption(text); });
}

void PartialSlidersPanel::DisableSliders() {
  for (int n = 1; n <= kPartialCount; ++n) {
    PartialSlider.With(n, [](platform::ScrollBar& slider) { slider.SetEnabled(false); });
    PartialPanel.With(n, [](platform::Panel& panel) {
      panel.SetEnabled(false);
      panel.SetBevelOuter(platform::Bevel::None);
    });
  }
}

void PartialSlidersPanel::AddChoicesToLock(ChoiceLock& choices) {
  choices.Add(BtHelp4);
}

}  // namespace klangvirke
