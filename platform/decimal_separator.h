// The decimal separator of the user's number settings (LC_NUMERIC), for the
// numbers the window shows.
#pragma once

#include <string>

namespace klangvirke::platform {

// Read from the environment's locale without changing the process's own,
// so that numbers the program reads keep "." as their point. "." when the
// locale is unknown.
std::string UserDecimalSeparator();

}  // namespace klangvirke::platform
