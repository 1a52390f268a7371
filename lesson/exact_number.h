// JSON numbers taken exactly: "440.5", "4405e-1" and "440.50" are all 4405
// tenths, while "440.55" is no whole number of tenths at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace klangvirke::lesson {

// The number written in text (JSON number syntax, already checked) times
// 10^decimals, when that is a whole number of at most 15 digits; nullopt
// otherwise.
std::optional<std::int64_t> ScaledWhole(std::string_view text, int decimals);

}  // namespace klangvirke::lesson
