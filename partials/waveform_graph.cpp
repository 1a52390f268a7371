// Two periods of the waveform, drawn beside the extended model.
// Not built yet: the handlers exist so that start-up calls them in their
// final order, and do nothing until then.
#include "window/form1.h"

namespace klangvirke {

void TForm1::BtTegnGrafClick() {}

}  // namespace klangvirke
