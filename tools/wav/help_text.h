// The text --help prints, made from the option table.
#pragma once

#include <string>

namespace klangvirke::wav {

std::string HelpText();

}  // namespace klangvirke::wav
