// Reading and writing a double as std::from_chars and std::to_chars do in
// their general format: locale-free, correctly rounded, and the shortest
// text that reads back as the same double. Where the standard library has
// them for doubles they are used; where it has not (the C++ library of the
// web build), the same readings and texts are made from strtod and
// snprintf, which the tests hold against the standard library's own.
#pragma once

#include <charconv>
#include <version>

namespace klangvirke {

// What from_chars does: a leading '-' but no '+' and no blank; digits with
// at most one '.', an optional exponent, or inf, infinity, nan and
// nan(...) in any case. result_out_of_range when the number is too large
// or too small for a double, value then unchanged.
std::from_chars_result ReadDouble(const char* first, const char* last, double& value);

// What to_chars(first, last, value) does: the shortest text that reads
// back as value, in fixed or scientific notation, whichever is shorter
// (fixed on a tie). value_too_large when it does not fit.
std::to_chars_result WriteDouble(char* first, char* last, double value);

// The readings and texts made without the standard library's from_chars
// and to_chars for doubles; the two above are these where it lacks them.
namespace portable {
std::from_chars_result ReadDouble(const char* first, const char* last, double& value);
std::to_chars_result WriteDouble(char* first, char* last, double value);
}  // namespace portable

// Whether the standard library reads and writes doubles itself.
#if defined(__cpp_lib_to_chars)
inline constexpr bool kLibraryDoubleChars = true;
#else
inline constexpr bool kLibraryDoubleChars = false;
#endif

}  // namespace klangvirke
