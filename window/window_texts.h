// The window's texts that more than one handler writes, in the program's
// language.
#pragma once

#include <string>

#include "platform/texts.h"

namespace klangvirke {

// "Kurve nr 3": the caption over a curve plot.
std::string CurveNumberCaption(const platform::Texts& texts, int number);

}  // namespace klangvirke
