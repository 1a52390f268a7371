// The one way a message shows a text the user gave (an argument, a file
// name, a word of a script, a key of a lesson): in double quotes, quotes and
// backslashes with a backslash before them, and every byte that could break
// the line or drive a terminal written as \xNN: control characters (C0, DEL
// and, in their UTF-8 form, C1 such as U+009B, the one-character escape
// sequence) and bytes that are not valid UTF-8. So a message is always one
// line of valid UTF-8, whatever the user typed.
#pragma once

#include <string>
#include <string_view>

namespace klangvirke::platform {

std::string Quoted(std::string_view text);

}  // namespace klangvirke::platform
