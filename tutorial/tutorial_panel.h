// The formula tutorial: its screen, which takes the main screen's place
// while it is open, the four choices that select one of its twelve curves,
// the graph whose curve glides to the chosen one, the formula whose pieces
// glide into place with the example tone after them, and the hop of the
// "g(x)=" button that invites the user in. The panel owns the tutorial's
// controls, timers and state; what it needs of the main screen, the help,
// the curves, the waveform graph and the sound it asks for through links/.
#pragma once

#include "engine/tone_settings.h"
#include "links/choice_lock.h"
#include "links/curve_requests.h"
#include "links/extended_model_requests.h"
#include "links/help_requests.h"
#include "links/main_screen_requests.h"
#include "links/partial_views.h"
#include "links/sound_requests.h"
#include "links/timed_sequence.h"
#include "platform/control_table.h"
#include "platform/controls.h"
#include "platform/plot_frame.h"
#include "platform/window.h"
#include "tutorial/formula_placement.h"
#include "tutorial/formula_sequence.h"
#include "tutorial/tutorial_curves.h"

namespace klangvirke {

struct TutorialState {
  bool HopAllowed = false;
  bool ShowMainScreen = false;
  int HopStep = 0;  // not reset by start-up
  int SavedVibDepth = 0;
  int SavedVibRate = 0;
  int ChoiceCode = 0;
  int PrevCurve = 0;  // curves 0..12; 0 is the flat centre line
  int CurCurve = 0;
  PlotFrame Frame;
  TutorialCurves Curves;  // CurveX, CurveY
  int CurveGlideStep = 0;
  FormulaPlacement Placement;  // PieceWidth, PiecePresent, FormulaStart, PieceLeft
  int FormulaStep = 0;
};

class TutorialPanel {
 public:
  struct Links {
    HelpRequests& help;
    MainScreenRequests& screen;
    CurveRequests& curves;
    ExtendedModelRequests& extendedModel;
    SoundRequests& sound;
    PartialViews& partials;
  };
  TutorialPanel(platform::Window& window, ToneSettings& settings, Links links);
  TutorialPanel(const TutorialPanel&) = delete;
  TutorialPanel& operator=(const TutorialPanel&) = delete;

  platform::BitmapButton BtVisFormler;
  platform::PushButton BtTilbage;
  platform::CheckBox CheckboxLyd;
  platform::Label LbGrafInf1;
  platform::Label LbGrafInf2;
  platform::GroupBox GbS;
  platform::Label Label4;
  platform::RadioButton RbSNej;
  platform::RadioButton RbSJa;
  platform::GroupBox GbSI;
  platform::RadioButton RbSINej;
  platform::RadioButton RbSIJa;
  platform::GroupBox Gbsiv;
  platform::RadioButton RbSIVNej;
  platform::RadioButton RbSIVJa;
  platform::GroupBox GbSIVI;
  platform::Label Label7;
  platform::RadioButton RbSIVINej;
  platform::RadioButton RbSIVIJa;
  platform::Label LabelHVOR;
  platform::PushButton BtVisFormler2;
  platform::PushButton BtBestemNummer;
  platform::PushButton BtTegnSin;
  platform::PushButton BtTegnS;
  platform::PushButton BtTegnI;
  platform::PushButton BtTegnSI;
  platform::PushButton BtTegnV;
  platform::PushButton BtTegnSV;
  platform::PushButton BtTegnIV;
  platform::PushButton BtTegnSIV;
  platform::PushButton BtTegnVI;
  platform::PushButton BtTegnSVI;
  platform::PushButton BtTegnIVI;
  platform::PushButton BtTegnSIVI;
  // The formula's pieces and the labels inside them.
  platform::Panel F1;
  platform::Panel F2;
  platform::Panel F3;
  platform::Label F3Label2;
  platform::Label F3Label3;
  platform::Label F3Label1;
  platform::Panel F4;
  platform::Panel F5;
  platform::Label F5label;
  platform::Panel F6;
  platform::Panel F7;
  platform::Panel F8;
  platform::Label Label8;
  platform::Panel F9;
  platform::Panel f10;
  platform::Panel F11;
  platform::Label F11Label;
  platform::Label F11labela;
  platform::Panel F12;
  platform::Label F12label;
  platform::Panel PlVaelgFoerst;
  // The erase panels of the tutorial's graph and of the whole window.
  platform::Panel NyPanelFjern;
  platform::Panel PlFjernAlt;
  platform::Timer Timerhop;
  platform::Timer KurveGlid;
  platform::Timer TimerFormelglid;

  TutorialState State;
  // The pieces F1 .. F12 by number, filled by the window's start-up with
  // its other control tables.
  platform::ControlTable<platform::Panel, 12> FormulaPanel;

  // What every start and reset begins with: the hop allowed again (its step
  // goes on from where it stands) and the tutorial's screen not being left.
  void Start();

  // --- The screen (tutorial/tutorial_screen.cpp) -------------------------
  // Opens the tutorial with the note that asks for the tone kind first
  // (BtVisFormlerClick), or without it (BtVisFormler2Click).
  void OpenAskingForToneKind();
  void Open();
  // Back to the main screen (BtTilbageClick).
  void Close();
  // The main screen's controls take State.ShowMainScreen, the tutorial's
  // the opposite, and the whole window's drawings are cleared (BtFjernClick).
  void SwitchScreens();

  // --- The choices (tutorial/tutorial_choices.cpp) -----------------------
  // RbSNejClick .. RbSIVIJaClick: shows the choice's help topic and then
  // evaluates the choices.
  void ApplyChoice(platform::RadioButton& button);
  // Turns the four choices into a curve and selects it (BtBestemNummerClick).
  void EvaluateChoices();
  // Lets the graph glide from the curve shown to curve 1..12
  // (BtTegnSinClick .. BtTegnSIVIClick).
  void SelectCurve(int curve);
  platform::PushButton& CurveButton(int curve);  // BtTegnSin .. BtTegnSIVI

  // --- The graph (tutorial/tutorial_graph.cpp) ---------------------------
  // Places the graph and computes its curves (NyBtGivPladsClick).
  void PrepareGraph();
  // The graph's frame and the flat centre line (NyBtTegnGrafClick).
  void DrawGraphStart();
  // One frame of the glide to the chosen curve (KurveGlidTimer).
  void CurveGlideTick();

  // --- The formula (tutorial/formula_glide.cpp) --------------------------
  // Where each piece stands in each formula (BtBeregneFormelplaceringClick).
  void ComputeFormulaPlaces();
  // One step of the formula sequence (TimerFormelglidTimer).
  void FormulaGlideTick();
  // Ends the curve glide and the formula sequence, as a reset does.
  void StopGlides();

  // --- The hop (tutorial/tutorial_hop.cpp) -------------------------------
  // Starts the hop while it is still allowed (BtVisFormlerMouseMove).
  void StartHop();
  void HopTick();  // TimerhopTimer

  void AddChoicesToLock(ChoiceLock& choices);

 private:
  void ResetChoices();
  void SetTutorialControlsShown(bool shown);
  void HideAllPieces();
  TimedSequence MakeHop();
  void PlaceOnHop(int hopStep);
  TimedSequence MakeCurveGlide();
  void DrawGlideFrame(int frame);

  // The formula sequence's steps.
  TimedSequence MakeFormulaSequence();
  template <typename Action>
  void ForPieces(PieceRole role, Action action);
  bool InNewFormula(int k) const;
  void FadeLeaving(platform::Color color);
  void HideLeaving();
  void GlideStaying(int s);
  void HideAllButStaying();
  void ShortGlideTest(int s);
  void ShowNewFormula();
  void GreyNew();
  void BlackenNewFormula();
  void GlideStep(int s);
  void TieLabelsToPieces();
  void FinishFormulaSequence();
  void PlayExampleTone();

  platform::Window& window_;
  ToneSettings& settings_;
  Links links_;
  TimedSequence hop_ = MakeHop();
  TimedSequence curveGlide_ = MakeCurveGlide();
  TimedSequence formulaSequence_ = MakeFormulaSequence();
};

}  // namespace klangvirke
