// The window's side of the choice lock: the lock set gathered from the
// subsystems, and the handler that applies the lock as its flag stands.
#include "window/form1.h"

namespace klangvirke {

void TForm1::AddChoicesToLock() {
  AddStartChoicesToLock();
  FormulaTutorial.AddChoicesToLock(Choices);
  VibratoExamples.AddChoicesToLock(Choices);
  Presets.AddChoicesToLock(Choices);
  PartialSliders.AddChoicesToLock(Choices);
  Sound.AddChoicesToLock(Choices);
  Tones.AddChoicesToLock(Choices);
  ExtendedModel.AddChoicesToLock(Choices);
  EnvelopeEditor.AddChoicesToLock(Choices);
  VibratoEditor.AddChoicesToLock(Choices);
}

void TForm1::BtnDeElAktiverValgClick() {
  Choices.Apply();
}

}  // namespace klangvirke
