// The tutorial's four choice groups: tone kind, envelope, vibrato, damping.
// Each choice shows its help topic and then evaluates the choices.
#include "window/form1.h"

namespace klangvirke {

void TForm1::TutorialChoiceClick(platform::RadioButton& button) {
  if (&button == &RbSNej || &button == &RbSJa) {
    HelpTopic = 91;
    BtHelpClick();
    RbSIJa.SetEnabled(true);
    RbSIVJa.SetEnabled(true);
    PlVaelgFoerst.SetVisible(false);
    LbGrafInf1.SetVisible(true);
    LbGrafInf2.SetVisible(true);
    EvaluateTutorialChoices();
  } else if (&button == &RbSINej || &button == &RbSIJa) {
    HelpTopic = 92;
    BtHelpClick();
    EvaluateTutorialChoices();
  } else if (&button == &RbSIVNej) {
    HelpTopic = 93;
    BtHelpClick();
    if (RbSIVINej.Checked()) {
      EvaluateTutorialChoices();
    }
    RbSIVINej.SetChecked(true);  // runs its own click if it was unchecked
    RbSIVIJa.SetEnabled(false);
  } else if (&button == &RbSIVJa) {
    HelpTopic = 93;
    BtHelpClick();
    RbSIVIJa.SetEnabled(true);
    RbSIVINej.SetChecked(true);
    EvaluateTutorialChoices();
  } else {  // RbSIVINej, RbSIVIJa
    HelpTopic = 94;
    BtHelpClick();
    EvaluateTutorialChoices();
  }
}

}  // namespace klangvirke
