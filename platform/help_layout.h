// Laying out the programs' --help texts: lines of at most 79 columns, so
// that the help reads in an 80-column terminal and in its manual page.
#pragma once

#include <string>
#include <string_view>

namespace klangvirke::platform {

inline constexpr std::size_t kHelpWidth = 79;
// Where an option's description starts, after the option itself.
inline constexpr std::size_t kHelpColumn = 24;

// text broken at its spaces into lines of at most kHelpWidth columns, the
// first one after first (which may already hold an option), every further
// one indented by indent spaces. Ends in a newline.
std::string Wrapped(std::string_view text, std::string_view first, std::size_t indent);

// One option of a help text: "  -o, --output=FILE    what it does...".
std::string OptionLine(std::string_view option, std::string_view description);

}  // namespace klangvirke::platform
