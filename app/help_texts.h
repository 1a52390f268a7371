// The texts of the Hjælp menu's boxes: "Tastatur" (the keys of the window
// and its menus) and "Om Klangvirke" (what the program is, its version and
// licence).
#pragma once

#include <string>

namespace klangvirke {

std::string KeyboardHelpText();
std::string AboutText();

}  // namespace klangvirke
