// The lock that disables the window's choices while a value is typed or a sound plays.
// Not built yet: the handlers exist so that start-up calls them in their
// final order, and do nothing until then.
#include "window/form1.h"

namespace klangvirke {

void TForm1::BtnDeElAktiverValgClick() {}

}  // namespace klangvirke
