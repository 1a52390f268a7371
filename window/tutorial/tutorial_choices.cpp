// The tutorial's four choice groups: tone kind, envelope, vibrato, damping.
// Each choice shows its help topic and then evaluates the choices.
#include "links/help_topic_numbers.h"
#include "window/form1.h"

namespace klangvirke {

void TForm1::TutorialChoiceClick(platform::RadioButton& button) {
  if (&button == &RbSNej || &button == &RbSJa) {
    Help.Topic = kTopicTutorialSine;
    BtHelpClick();
    RbSIJa.SetEnabled(true);
    RbSIVJa.SetEnabled(true);
    PlVaelgFoerst.SetVisible(false);
    LbGrafInf1.SetVisible(true);
    LbGrafInf2.SetVisible(true);
    EvaluateTutorialChoices();
  } else if (&button == &RbSINej || &button == &RbSIJa) {
    Help.Topic = kTopicTutorialEnvelope;
    BtHelpClick();
    EvaluateTutorialChoices();
  } else if (&button == &RbSIVNej) {
    Help.Topic = kTopicTutorialVibrato;
    BtHelpClick();
    if (RbSIVINej.Checked()) {
      EvaluateTutorialChoices();
    }
    RbSIVINej.SetChecked(true);  // runs its own click if it was unchecked
    RbSIVIJa.SetEnabled(false);
  } else if (&button == &RbSIVJa) {
    Help.Topic = kTopicTutorialVibrato;
    BtHelpClick();
    RbSIVIJa.SetEnabled(true);
    RbSIVINej.SetChecked(true);
    EvaluateTutorialChoices();
  } else {  // RbSIVINej, RbSIVIJa
    Help.Topic = kTopicTutorialDamping;
    BtHelpClick();
    EvaluateTutorialChoices();
  }
}

}  // namespace klangvirke
