// Writing the finished image, so that a failure never leaves a file behind.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace klangvirke::platform {

// Writes the bytes to a new temporary file in the directory of path and
// renames it over path. On failure the temporary file is removed, path is as
// it was, and the result is a line saying what went wrong.
std::optional<std::string> WriteFileReplacing(const std::string& path,
                                              std::span<const std::uint8_t> bytes);

// Writes the bytes to standard output and flushes it; on failure a line
// saying so.
std::optional<std::string> WriteToStandardOutput(std::span<const std::uint8_t> bytes);

}  // namespace klangvirke::platform
