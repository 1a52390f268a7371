// The window's texts that more than one handler writes, in the program's
// language.
#pragma once

#include <string>

#include "platform/texts.h"

namespace klangvirke {

// "Kurve nr 3": the caption over a curve plot.
std::string CurveNumberCaption(const platform::Texts& texts, int number);

// The two captions of the model switch Button2.
std::string SwitchToExtendedCaption(const platform::Texts& texts);
std::string SwitchToSimpleCaption(const platform::Texts& texts);

}  // namespace klangvirke
