#include "partials/number_reader.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace klangvirke {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Moves at past the digits that start there and tells how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& at) {
  const std::size_t from = at;
  while (at < text.size() && IsDigit(text[at])) {
    ++at;
  }
  return at - from;
}

bool SkipOneOf(std::string_view text, std::size_t& at, std::string_view characters) {
  if (at < text.size() && characters.find(text[at]) != std::string_view::npos) {
    ++at;
    return true;
  }
  return false;
}

// The number without its blanks and sign: digits with at most one point and
// at least one digit, then an optional exponent, and nothing after.
bool IsUnsignedNumber(std::string_view body) {
  std::size_t at = 0;
  std::size_t digits = SkipDigits(body, at);
  if (SkipOneOf(body, at, ".")) {
    digits += SkipDigits(body, at);
  }
  if (digits == 0) {
    return false;
  }
  if (SkipOneOf(body, at, "Ee")) {
    SkipOneOf(body, at, "+-");
    if (SkipDigits(body, at) == 0) {
      return false;
    }
  }
  return at == body.size();
}

}  // namespace

NumberReading ReadNumber(std::string_view text) noexcept {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    return {};
  }
  text.remove_prefix(start);
  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') {
    text.remove_prefix(1);
  }
  if (!IsUnsignedNumber(text)) {
    return {};
  }
  // The checked body is exactly what from_chars reads in full (it takes no
  // leading sign of its own here), correctly rounded and without locale.
  double magnitude = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, magnitude);
  if (error == std::errc::result_out_of_range) {
    return {ReadOutcome::OutOfRange, 0};
  }
  if (error != std::errc() || stop != end) {
    return {};
  }
  return {ReadOutcome::Number, negative ? -magnitude : magnitude};
}

}  // namespace klangvirke
