// The formula tutorial's screen and its four choices.
// Not built yet: the handlers exist so that start-up calls them in their
// final order, and do nothing until then.
#include "window/form1.h"

namespace klangvirke {

void TForm1::BtVisFormlerClick() {}
void TForm1::BtVisFormler2Click() {}
void TForm1::BtVisFormlerMouseMove() {}
void TForm1::BtTilbageClick() {}
void TForm1::EvaluateTutorialChoices() {}
void TForm1::BtBestemNummerClick() {}
void TForm1::TimerhopTimer() {}

}  // namespace klangvirke
