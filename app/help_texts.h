// The texts of the Hjælp menu's boxes: "Tastatur" (the keys of the window
// and its menus) and "Om Klangvirke" (what the program is, its version and
// licence).
#pragma once

#include <string>

#include "platform/texts.h"

namespace klangvirke {

// In the language of texts.
std::string KeyboardHelpText(const platform::Texts& texts = platform::SourceTexts());
std::string AboutText(const platform::Texts& texts = platform::SourceTexts());

}  // namespace klangvirke
