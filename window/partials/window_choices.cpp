// The window's side of the choice lock: the lock set gathered from the
// subsystems, and the handler that applies the lock as its flag stands.
#include "window/form1.h"

namespace klangvirke {

void TForm1::AddChoicesToLock() {
  AddStartChoicesToLock();
  FormulaTutorial.AddChoicesToLock(Choices);
  AddExampleChoicesToLock();
  Presets.AddChoicesToLock(Choices);
  AddHelpChoicesToLock();
  Sound.AddChoicesToLock(Choices);
  AddToneChoicesToLock();
  ExtendedModel.AddChoicesToLock(Choices);
  AddCurveChoicesToLock();
}

void TForm1::BtnDeElAktiverValgClick() {
  Choices.Apply();
}

}  // namespace klangvirke
