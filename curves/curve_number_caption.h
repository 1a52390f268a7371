// "Kurve nr 3": the caption over a curve plot, in the program's language.
#pragma once

#include <string>

#include "platform/texts.h"

namespace klangvirke {

std::string CurveNumberCaption(const platform::Texts& texts, int number);

}  // namespace klangvirke
