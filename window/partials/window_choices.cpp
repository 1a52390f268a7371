// The window's side of the choice lock: the lock set gathered from the
// subsystems, and the handler that applies the lock as its flag stands.
#include "window/form1.h"

namespace klangvirke {

void TForm1::AddChoicesToLock() {
  AddStartChoicesToLock();
  FormulaTutorial.AddChoicesToLock(Choices);
  VibratoExamples.AddChoicesToLock(Choices);
  Presets.AddChoicesToLock(Choices);
  AddHelpChoicesToLock();
  Sound.AddChoicesToLock(Choices);
  Tones.AddChoicesToLock(Choices);
  ExtendedModel.AddChoicesToLock(Choices);
  EnvelopeEditor.AddChoicesToLock(Choices);
  VibratoEditor.AddChoicesToLock(Choices);
}

// The groups' help buttons; the help panel itself has no lockable control.
void TForm1::AddHelpChoicesToLock() {
  for (platform::Control* button :
       {&BtHelp1, &BtHelp2, &BtHelp3, &BtHelp4, &BtHelp5, &BtHelp6, &BtHelp7}) {
    Choices.Add(*button);
  }
}

void TForm1::BtnDeElAktiverValgClick() {
  Choices.Apply();
}

}  // namespace klangvirke
