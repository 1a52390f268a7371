// The extended model of the partials: a sine and a cosine slider for each
// of the twelve partials, with their value panels and each partial's
// combined strength, the partials' numbers over the cosine row, and the
// switch between this model and the simple one; beside it the waveform
// graph of the levels.
//
// The switch carries the sine levels between the two views for as long as
// the simple sliders can show the partials; once a partial has a negative
// sine part or any cosine part it locks the simple view and stops matching
// the views.
#pragma once

#include <array>
#include <string>

#include "engine/tone_settings.h"
#include "links/choice_lock.h"
#include "links/curve_requests.h"
#include "links/entry_requests.h"
#include "links/help_requests.h"
#include "links/partial_views.h"
#include "links/view_switch_requests.h"
#include "partials/waveform_graph.h"
#include "platform/control_table.h"
#include "platform/controls.h"
#include "platform/texts.h"
#include "platform/window.h"

namespace klangvirke {

// The switch between the simple and the extended model.
struct ModelState {
  std::string ToExtendedText;
  std::string ToSimpleText;
  bool SimpleLocked = false;
  // The sine/cosine slider whose change is being applied: row 1 sine or
  // 2 cosine, column the partial 1..12.
  int SliderRow = 0;
  int SliderCol = 0;
};

class ExtendedModelPanel {
 public:
  struct Links {
    PartialViews& partials;    // the simple view's sliders and panels
    ViewSwitchRequests& view;  // what the switch changes around the partials
    EntryRequests& entry;
    HelpRequests& help;
    CurveRequests& curves;
  };
  ExtendedModelPanel(platform::Window& window, ToneSettings& settings,
                     const std::string& decimalSeparator, const platform::Texts& texts,
                     Links links);
  ExtendedModelPanel(const ExtendedModelPanel&) = delete;
  ExtendedModelPanel& operator=(const ExtendedModelPanel&) = delete;

  platform::GroupBox GbSinCos;
  platform::ScrollBar SbSinCos11;
  platform::ScrollBar SbSinCos12;
  platform::ScrollBar SbSinCos13;
  platform::ScrollBar SbSinCos14;
  platform::ScrollBar SbSinCos15;
  platform::ScrollBar SbSinCos16;
  platform::ScrollBar SbSinCos17;
  platform::ScrollBar SbSinCos18;
  platform::ScrollBar SbSinCos19;
  platform::ScrollBar SbSincos110;
  platform::ScrollBar SbSinCos111;
  platform::ScrollBar SbSinCos112;
  platform::ScrollBar SbSinCos21;
  platform::ScrollBar SbSinCos22;
  platform::ScrollBar SbSinCos23;
  platform::ScrollBar SbSinCos24;
  platform::ScrollBar SbSinCos25;
  platform::ScrollBar SbSinCos26;
  platform::ScrollBar SbSinCos27;
  platform::ScrollBar SbSinCos28;
  platform::ScrollBar SbSinCos29;
  platform::ScrollBar SbSinCos210;
  platform::ScrollBar SbSinCos211;
  platform::ScrollBar SbSinCos212;
  platform::Panel PSinCos11;
  platform::Panel PSinCos12;
  platform::Panel PSinCos13;
  platform::Panel PSinCos14;
  platform::Panel PSinCos15;
  platform::Panel PSinCos16;
  platform::Panel PSinCos17;
  platform::Panel PSinCos18;
  platform::Panel PSinCos19;
  platform::Panel PSinCos110;
  platform::Panel PSinCos111;
  platform::Panel PsinCos112;
  platform::Panel PSinCos21;
  platform::Panel PSinCos22;
  platform::Panel PSinCos23;
  platform::Panel PSinCos24;
  platform::Panel PSinCos25;
  platform::Panel PSinCos26;
  platform::Panel PSinCos27;
  platform::Panel PSinCos28;
  platform::Panel PSinCos29;
  platform::Panel PsinCos210;
  platform::Panel PSinCos211;
  platform::Panel PSinCos212;
  platform::Panel PSinCos31;
  platform::Panel PSinCos32;
  platform::Panel PSinCos33;
  platform::Panel PSinCos34;
  platform::Panel PSinCos35;
  platform::Panel PSinCos36;
  platform::Panel PSinCos37;
  platform::Panel PSinCos38;
  platform::Panel PSinCos39;
  platform::Panel PSinCos310;
  platform::Panel PSinCos311;
  platform::Panel PSinCos312;
  platform::Label LbSin;
  platform::Label LbSin2;
  platform::Label LbCos;
  platform::Label LbCos2;
  platform::Label LbSinCosSamletOvertone;
  platform::BitmapButton BtHelp5;
  platform::Panel Cb1;
  platform::Panel cb2;
  platform::Panel cb3;
  platform::Panel cb4;
  platform::Panel cb5;
  platform::Panel cb6;
  platform::Panel cb7;
  platform::Panel cb8;
  platform::Panel cb9;
  platform::Panel cb10;
  platform::Panel cb11;
  platform::Panel cb12;
  platform::PushButton Button2;
  WaveformGraph Graph;

  // Control tables, indexed from 1; the window fills them at every start.
  std::array<platform::ControlTable<platform::ScrollBar, kPartialCount>, 3>
      SinCosSlider;                                                                   // rows 1, 2
  std::array<platform::ControlTable<platform::Panel, kPartialCount>, 4> SinCosPanel;  // rows 1..3
  platform::ControlTable<platform::Panel, kPartialCount> CbPanel;

  ModelState State;

  // The controls of a row, element k - 1 for partial k.
  template <typename T>
  using Row = std::array<T*, kPartialCount>;
  Row<platform::ScrollBar> SineSliders();    // SbSinCos11 .. SbSinCos112
  Row<platform::ScrollBar> CosineSliders();  // SbSinCos21 .. SbSinCos212
  Row<platform::Panel> SinePanels();         // PSinCos11 .. PsinCos112
  Row<platform::Panel> CosinePanels();       // PSinCos21 .. PSinCos212
  Row<platform::Panel> CombinedPanels();     // PSinCos31 .. PSinCos312
  Row<platform::Panel> ColumnHeadings();     // Cb1, cb2 .. cb12

  // The simple view, the switch captioned for the way to the extended one,
  // the graph erased and the simple view unlocked: a start's state.
  void Start();

  bool Shown() const { return GbSinCos.Visible(); }

  // Button2Click.
  void SwitchModel();
  // SbSinCos11Change ..: a slider of row 1 (sine) or 2 (cosine) moved.
  void SliderChanged(int row, int partial);
  // BtOpdaterSbSinCosClick: applies the change of slider State.SliderRow,
  // State.SliderCol to its level, its value panel and the partial's
  // combined strength, and draws the graph while the view is shown.
  void ApplySliderChange();
  // PSinCos11Click ..: opens the value entry for the part clicked.
  void EnterLevel(int row, int partial);
  // BtnDisableSkydereClick.
  void DisableSimpleView();
  // BtTegnGrafClick: the waveform graph of the normalised levels.
  void DrawWaveformGraph() { Graph.Draw(); }

  // As code moves it: the change handler runs; a slider whose table entry
  // is not filled yet is left alone.
  void SetSinCosSliderLevel(int row, int partial, int level);
  void UnlockSimpleModel() { State.SimpleLocked = false; }

  void AddChoicesToLock(ChoiceLock& choices);

 private:
  void ShowColumnHeadings(bool shown);
  void CarrySimpleLevelsIn();
  void LockSimpleModelIfNeeded();
  void CarrySineLevelsBack();
  void ShowCombinedLevelsOnSimplePanels();

  ToneSettings& settings_;
  const std::string& decimalSeparator_;
  const platform::Texts& texts_;
  Links links_;
};

}  // namespace klangvirke
