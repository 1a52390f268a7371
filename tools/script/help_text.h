// The text of klangvirke-script --help.
#pragma once

#include <string>

namespace klangvirke::script {

std::string HelpText();

}  // namespace klangvirke::script
