// The tutorial's four choice groups (tone kind, envelope, vibrato, damping),
// the choice evaluation, which turns them into one of the twelve tutorial
// curves, and the twelve curve selections, which start the glide from the
// curve shown to the chosen one.
#include "links/help_topic_numbers.h"
#include "tutorial/choice_code.h"
#include "tutorial/tutorial_panel.h"

namespace klangvirke {

void TutorialPanel::ApplyChoice(platform::RadioButton& button) {
  if (&button == &RbSNej || &button == &RbSJa) {
    Explain(links_.help, kTopicTutorialSine);
    RbSIJa.SetEnabled(true);
    RbSIVJa.SetEnabled(true);
    PlVaelgFoerst.SetVisible(false);
    LbGrafInf1.SetVisible(true);
    LbGrafInf2.SetVisible(true);
    EvaluateChoices();
  } else if (&button == &RbSINej || &button == &RbSIJa) {
    Explain(links_.help, kTopicTutorialEnvelope);
    EvaluateChoices();
  } else if (&button == &RbSIVNej) {
    Explain(links_.help, kTopicTutorialVibrato);
    if (RbSIVINej.Checked()) {
      EvaluateChoices();
    }
    RbSIVINej.SetChecked(true);  // runs its own click if it was unchecked
    RbSIVIJa.SetEnabled(false);
  } else if (&button == &RbSIVJa) {
    Explain(links_.help, kTopicTutorialVibrato);
    RbSIVIJa.SetEnabled(true);
    RbSIVINej.SetChecked(true);
    EvaluateChoices();
  } else {  // RbSIVINej, RbSIVIJa
    Explain(links_.help, kTopicTutorialDamping);
    EvaluateChoices();
  }
}

void TutorialPanel::EvaluateChoices() {
  State.ChoiceCode = -1;
  if (RbSNej.Checked()) {
    State.ChoiceCode = 0;
  }
  if (RbSJa.Checked()) {
    State.ChoiceCode = 1;
  }
  State.ChoiceCode +=
      (RbSIJa.Checked() ? 10 : 0) + (RbSIVJa.Checked() ? 100 : 0) + (RbSIVIJa.Checked() ? 1000 : 0);
  if (const int curve = CurveForChoiceCode(State.ChoiceCode); curve != 0) {
    SelectCurve(curve);
  }
}

// The formula sequence is not restarted: it goes on from wherever it is,
// with the new pair of formulas.
void TutorialPanel::SelectCurve(int curve) {
  State.PrevCurve = State.CurCurve;
  State.CurCurve = curve;
  curveGlide_.Start();
}

platform::PushButton& TutorialPanel::CurveButton(int curve) {
  platform::PushButton* buttons[] = {&BtTegnSin, &BtTegnS,   &BtTegnI,   &BtTegnSI,
                                     &BtTegnV,   &BtTegnSV,  &BtTegnIV,  &BtTegnSIV,
                                     &BtTegnVI,  &BtTegnSVI, &BtTegnIVI, &BtTegnSIVI};
  return *buttons[curve - 1];
}

}  // namespace klangvirke
