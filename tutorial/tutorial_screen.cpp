// Opening and closing the formula tutorial, and the switch between the main
// screen and the tutorial's. The tutorial borrows the vibrato settings for
// its example tones, so it saves the user's depth and rate on the way in
// and puts them back on the way out.
#include "links/help_topic_numbers.h"
#include "platform/focus_order.h"
#include "tutorial/formula_sequence.h"
#include "tutorial/tutorial_panel.h"

namespace klangvirke {

void TutorialPanel::OpenAskingForToneKind() {
  PlVaelgFoerst.SetVisible(true);
  Open();
}

void TutorialPanel::Open() {
  // A value entry left open when the play sequence freed the choices is
  // given up, as the tutorial covers its panel; the model shown, which the
  // screen switch and the closing go by, is then known again.
  links_.screen.GiveUpValueEntry();
  Explain(links_.help, kTopicTutorial);
  State.FormulaStep = kLastGlideStep;  // the first formula only fades in
  State.SavedVibRate = settings_.VibRate;
  State.SavedVibDepth = settings_.VibDepth;
  BtVisFormler.SetVisible(false);
  BtTilbage.SetVisible(true);
  State.ShowMainScreen = false;
  SwitchScreens();
  PrepareGraph();
  DrawGraphStart();
  // Only the tone kind can be chosen first.
  RbSIVJa.SetEnabled(false);
  RbSIJa.SetEnabled(false);
  // The button that opened the tutorial is gone: the focus starts on the
  // new screen.
  platform::FocusFirstInTabChain(window_);
}

void TutorialPanel::Close() {
  // Going back says nothing of the help topics it passes through: the
  // focus on the "g(x)=" button tells where the user is, and F1 reads the
  // topic the panel ends with.
  window_.SetAnnouncing(false);
  PlVaelgFoerst.SetVisible(false);
  LbGrafInf1.SetVisible(false);
  LbGrafInf2.SetVisible(false);
  Explain(links_.help, kTopicProgram);
  settings_.VibRate = State.SavedVibRate;
  settings_.VibDepth = State.SavedVibDepth;
  BtVisFormler.SetVisible(true);
  BtTilbage.SetVisible(false);
  LabelHVOR.SetVisible(false);
  State.ShowMainScreen = true;
  SwitchScreens();
  State.ShowMainScreen = false;
  ResetChoices();
  HideAllPieces();
  if (links_.screen.SimpleModelShown()) {
    links_.curves.RedrawCurves();
  } else {
    links_.extendedModel.DrawWaveformGraph();
  }
  window_.SetAnnouncing(true);
  // Back where the user left the main screen.
  platform::FocusOrFirst(window_, &BtVisFormler);
}

// Back to no tone kind and "UDEN" everywhere; each "UDEN" that was not
// checked runs its click, which shows its help topic and evaluates the
// choices, selecting nothing now that no tone kind is checked.
void TutorialPanel::ResetChoices() {
  RbSNej.SetChecked(false);
  RbSJa.SetChecked(false);
  RbSINej.SetChecked(true);
  RbSIVNej.SetChecked(true);
  RbSIVINej.SetChecked(true);
}

void TutorialPanel::HideAllPieces() {
  for (int k = 1; k <= kFormulaPieceCount; ++k) {
    FormulaPanel.With(k, [](platform::Panel& piece) { piece.SetVisible(false); });
  }
}

void TutorialPanel::SwitchScreens() {
  const bool v = State.ShowMainScreen;
  links_.screen.SetMainScreenShown(v);
  SetTutorialControlsShown(!v);
  window_.EraseUnder(PlFjernAlt);
}

void TutorialPanel::SetTutorialControlsShown(bool shown) {
  for (int curve = 1; curve <= kTutorialCurveCount - 1; ++curve) {
    CurveButton(curve).SetVisible(shown);
  }
  for (platform::Control* control : std::initializer_list<platform::Control*>{
           &BtTilbage, &GbS, &GbSI, &Gbsiv, &GbSIVI, &CheckboxLyd}) {
    control->SetVisible(shown);
  }
}

}  // namespace klangvirke
