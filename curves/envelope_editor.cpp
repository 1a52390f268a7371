// The envelope curve: drawing it, stepping it, and the redraw timer.
// Not built yet: the handlers exist so that start-up calls them in their
// final order, and do nothing until then.
#include "window/form1.h"

namespace klangvirke {

void TForm1::BtOpdaterIndhyldningClick() {}
void TForm1::TimerOpdaterIndhyldTimer() {}
void TForm1::BtnSkiftBaereFunkClick() {}
void TForm1::BtnSkiftBaereFunkMBeskedClick() {}
void TForm1::GroupBoxClick() {}

}  // namespace klangvirke
