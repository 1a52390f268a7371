// Where a text of bytes holds valid UTF-8: the lesson reader refuses what is
// not, and the quoting writes it as \xNN.
#pragma once

#include <cstddef>
#include <string_view>

namespace klangvirke::platform {

// The length of the valid UTF-8 sequence of two bytes or more starting at
// text[at], or 0 when there is none there (overlong forms, surrogates and
// values past U+10FFFF are not valid).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

}  // namespace klangvirke::platform
