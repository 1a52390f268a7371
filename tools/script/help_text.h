// The text of klangvirke-script --help.
#pragma once

#include <string>

namespace klangvirke::script {

// languages: the languages there are, "da (Danish), en (English)".
std::string HelpText(const std::string& languages);

}  // namespace klangvirke::script
