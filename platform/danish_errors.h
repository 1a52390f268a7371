// Why a file could not be read or written, in Danish, for the window's
// messages: the reasons a user can do something about have their own text,
// the rest say that the system reported an error and which.
#pragma once

#include <string>

namespace klangvirke::platform {

// The reason for an errno value, starting in lower case ("disken er fuld").
std::string DanishReason(int error);

}  // namespace klangvirke::platform
