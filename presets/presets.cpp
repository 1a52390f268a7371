// The instrument and wave-shape presets.
// Not built yet: the handlers exist so that start-up calls them in their
// final order, and do nothing until then.
#include "window/form1.h"

namespace klangvirke {

void TForm1::PresetClick(platform::PushButton&) {}

}  // namespace klangvirke
