// The formula pieces and their glide.
// Not built yet: the handlers exist so that start-up calls them in their
// final order, and do nothing until then.
#include "window/form1.h"

namespace klangvirke {

void TForm1::TimerFormelglidTimer() {}
void TForm1::BtBeregneFormelplaceringClick() {}

}  // namespace klangvirke
