// The two vibrato examples and their timed sequence.
// Not built yet: the handlers exist so that start-up calls them in their
// final order, and do nothing until then.
#include "window/form1.h"

namespace klangvirke {

void TForm1::BtEksempel1Click() {}
void TForm1::BtEksempel2Click() {}
void TForm1::EksempelTimerTimer() {}

}  // namespace klangvirke
