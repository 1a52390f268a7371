// The choice evaluation, which turns the four choices into one of the
// twelve tutorial curves, and the twelve curve selections, which start the
// glide from the curve shown to the chosen one.
#include "tutorial/choice_code.h"
#include "window/form1.h"

namespace klangvirke {

void TForm1::EvaluateTutorialChoices() {
  BtBestemNummerClick();
}

void TForm1::BtBestemNummerClick() {
  Tutorial.ChoiceCode = -1;
  if (RbSNej.Checked()) {
    Tutorial.ChoiceCode = 0;
  }
  if (RbSJa.Checked()) {
    Tutorial.ChoiceCode = 1;
  }
  Tutorial.ChoiceCode +=
      (RbSIJa.Checked() ? 10 : 0) + (RbSIVJa.Checked() ? 100 : 0) + (RbSIVIJa.Checked() ? 1000 : 0);
  if (const int curve = CurveForChoiceCode(Tutorial.ChoiceCode); curve != 0) {
    TutorialCurveClick(curve);
  }
}

// The formula sequence is not restarted: it goes on from wherever it is,
// with the new pair of formulas.
void TForm1::TutorialCurveClick(int curve) {
  Tutorial.PrevCurve = Tutorial.CurCurve;
  Tutorial.CurCurve = curve;
  Tutorial.CurveGlideStep = 0;
  KurveGlid.SetEnabled(true);
}

platform::PushButton& TForm1::TutorialCurveButton(int curve) {
  platform::PushButton* buttons[] = {&BtTegnSin, &BtTegnS,   &BtTegnI,   &BtTegnSI,
                                     &BtTegnV,   &BtTegnSV,  &BtTegnIV,  &BtTegnSIV,
                                     &BtTegnVI,  &BtTegnSVI, &BtTegnIVI, &BtTegnSIVI};
  return *buttons[curve - 1];
}

}  // namespace klangvirke
