// The value-entry panel through which every value can be typed.
// Not built yet: the handlers exist so that start-up calls them in their
// final order, and do nothing until then.
#include "window/form1.h"

namespace klangvirke {

void TForm1::BtAngivVaerdiClick() {}
void TForm1::BtLukNySinCosClick() {}
void TForm1::LabelVibratodybdeClick() {}
void TForm1::LabelVibratofrekvensClick() {}

}  // namespace klangvirke
