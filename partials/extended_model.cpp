// The extended model: a sine and a cosine slider per partial.
// Not built yet: the handlers exist so that start-up calls them in their
// final order, and do nothing until then.
#include "window/form1.h"

namespace klangvirke {

void TForm1::Button2Click() {}
void TForm1::SinCosSliderChange(int, int) {}
void TForm1::SinCosPanelClick(int, int) {}

}  // namespace klangvirke
