#include "window/form1.h"

namespace klangvirke {

void TForm1::Compose() {}

}  // namespace klangvirke
