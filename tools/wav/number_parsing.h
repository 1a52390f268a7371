// Reading the numbers of the command line exactly as written: whole numbers,
// and numbers with at most one decimal read straight into tenths, so that
// "440.5" is 4405 without a detour through floating point.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace klangvirke::wav {

enum class Sign { NonNegative, MayBeNegative };

// Digits only, with a leading '-' when the sign allows it. Anything else
// (a '+', spaces, a decimal point, trailing characters, too many digits for
// an int) gives nullopt.
std::optional<int> ParseWhole(std::string_view text, Sign sign = Sign::NonNegative);

// Digits with an optional '.' followed by exactly one digit, as tenths:
// "440" is 4400, "440.5" is 4405. Never negative.
std::optional<int> ParseTenths(std::string_view text);

// The pieces between commas; "" gives one empty piece and "1," gives "1" and "".
std::vector<std::string_view> SplitAtCommas(std::string_view text);

}  // namespace klangvirke::wav
