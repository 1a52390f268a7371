// The vibrato sliders and the damping curve.
// Not built yet: the handlers exist so that start-up calls them in their
// final order, and do nothing until then.
#include "window/form1.h"

namespace klangvirke {

void TForm1::BtnSkiftVibratoFunkClick() {}
void TForm1::SBVibratoDybdeChange() {}
void TForm1::SBVibratoFrekvensChange() {}

}  // namespace klangvirke
