// The simple model's partials: twelve vertical sliders in the group "den
// simple udgave", each setting its partial's sine level 0..100 and showing it
// in the value panel below, which opens the value entry; above them the
// columns' number headings, which both models share.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/tone_settings.h"
#include "links/choice_lock.h"
#include "links/entry_requests.h"
#include "platform/control_table.h"
#include "platform/controls.h"

namespace klangvirke {

class PartialSlidersPanel {
 public:
  struct Links {
    EntryRequests& entry;
  };
  // The headings are the window's children, the rest the group's.
  PartialSlidersPanel(platform::Control& window, ToneSettings& settings,
                      const std::string& decimalSeparator, Links links);
  PartialSlidersPanel(const PartialSlidersPanel&) = delete;
  PartialSlidersPanel& operator=(const PartialSlidersPanel&) = delete;

  platform::GroupBox GbPar;
  platform::ScrollBar SB1;
  platform::ScrollBar SB2;
  platform::ScrollBar SB3;
  platform::ScrollBar SB4;
  platform::ScrollBar SB5;
  platform::ScrollBar SB6;
  platform::ScrollBar SB7;
  platform::ScrollBar SB8;
  platform::ScrollBar SB9;
  platform::ScrollBar Sb10;
  platform::ScrollBar Sb11;
  platform::ScrollBar Sb12;
  platform::Panel P1;
  platform::Panel P2;
  platform::Panel P3;
  platform::Panel P4;
  platform::Panel P5;
  platform::Panel P6;
  platform::Panel P7;
  platform::Panel P8;
  platform::Panel P9;
  platform::Panel P10;
  platform::Panel P11;
  platform::Panel P12;
  platform::BitmapButton BtHelp4;
  platform::Panel Lb1;
  platform::Panel Lb2;
  platform::Panel Lb3;
  platform::Panel Lb4;
  platform::Panel Lb5;
  platform::Panel Lb6;
  platform::Panel Lb7;
  platform::Panel Lb8;
  platform::Panel Lb9;
  platform::Panel Lb10;
  platform::Panel Lb11;
  platform::Panel Lb12;

  // The sliders, value panels and headings by column, as the window's
  // start-up fills them in (until then every entry is empty).
  platform::ControlTable<platform::ScrollBar, kPartialCount> PartialSlider;
  platform::ControlTable<platform::Panel, kPartialCount> PartialPanel;
  platform::ControlTable<platform::Panel, kPartialCount> BarPanel;

  // The controls of a row, element n - 1 for partial n, whatever the state
  // of the tables.
  template <typename T>
  using Row = std::array<T*, kPartialCount>;
  Row<platform::ScrollBar> Sliders();  // SB1 .. SB9, Sb10, Sb11, Sb12
  Row<platform::Panel> LevelPanels();  // P1 .. P12
  Row<platform::Panel> Headings();     // Lb1 .. Lb12
  platform::ScrollBar& Slider(int n);
  platform::Panel& LevelPanel(int n);

  // Every slider to its partial's start level.
  void SetStartLevels();

  // Only the group's help button locks: the sliders and their value panels
  // stay usable while a sound plays.
  void AddChoicesToLock(ChoiceLock& choices);

  // SB1Change .. Sb12Change: the level of slider n into the tone settings
  // and its value panel (once the table holds it), then the coefficients
  // normalised.
  void TakeSliderLevel(int n);
  // P1Click .. P12Click: the value entry for partial n's level.
  void OpenLevelEntry(int n);
  // BtnJusterParClick: the normalised coefficients follow the levels.
  void NormalisePartials();

  // What the other panels ask of the sliders, each through the tables, so
  // that a column whose entry is not filled yet is left alone (or has no
  // level).
  // Puts partial n's slider at the place that stands for level, as code
  // moves it (its change runs).
  void SetSliderLevel(int n, int level);
  std::optional<int> LevelOnSlider(int n) const;
  void ShowOnPanel(int n, const std::string& text);
  // The sliders and value panels disabled, the panels flat, until the next
  // start fills the tables again.
  void DisableSliders();

  // The panel gives the choice lock nothing: the value panels stay
  // clickable while a value is typed, and the help button is the help's.

 private:
  ToneSettings& settings_;
  const std::string& decimalSeparator_;
  Links links_;
};

}  // namespace klangvirke
