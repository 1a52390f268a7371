// A text in double quotes for a message line: quotes and backslashes get a
// backslash, control characters (a newline in a file name, say) are written
// as \xNN, so that the message always stays on one line.
#pragma once

#include <string>
#include <string_view>

namespace klangvirke::platform {

std::string Quoted(std::string_view text);

}  // namespace klangvirke::platform
