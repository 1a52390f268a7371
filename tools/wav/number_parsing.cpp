/*
 * Converts command line text to integers strictly, giving nullopt instead of a partial or wrapped
 * result. Both number readers rest on DigitsValue for the digit and range checks, so they deal
 * with signs and decimal points themselves.
 */
#include "tools/wav/number_parsing.h"

#include <climits>

namespace klangvirke::wav {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of a non-empty run of digits, or nullopt when it is empty, holds
// anything else, or exceeds INT_MAX.
std::optional<int> DigitsValue(std::string_view digits) {
  if (digits.empty()) {
    return std::nullopt;
  }
  long long value = 0;
  for (const char c : digits) {
    if (!IsDigit(c)) {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
    // Checked after each digit, so value stays close to INT_MAX at most and cannot overflow,
    // however long the text is.
    if (value > INT_MAX) {
      return std::nullopt;
    }
  }
  return static_cast<int>(value);
}

}  // namespace

std::optional<int> ParseWhole(std::string_view text, Sign sign) {
  if (sign == Sign::MayBeNegative && text.starts_with('-')) {
    // A lone "-" leaves an empty run and is refused.
    const auto magnitude = DigitsValue(text.substr(1));
    if (!magnitude) {
      return std::nullopt;
    }
    return -*magnitude;
  }
  return DigitsValue(text);
}

std::optional<int> ParseTenths(std::string_view text) {
  const auto point = text.find('.');
  // Without a point, npos makes substr take the whole text. ".5" is refused because its whole part
  // is empty.
  const auto whole = DigitsValue(text.substr(0, point));
  if (!whole || *whole > INT_MAX / 10) {
    return std::nullopt;
  }
  int tenth = 0;
  if (point != std::string_view::npos) {
    const std::string_view decimals = text.substr(point + 1);
    if (decimals.size() != 1 || !IsDigit(decimals[0])) {
      return std::nullopt;
    }
    tenth = decimals[0] - '0';
  }
  // With a 32-bit int, a whole part of 214748364 passes the check above, and then a tenth up to 7
  // still fits.
  if (*whole * 10 > INT_MAX - tenth) {
    return std::nullopt;
  }
  return *whole * 10 + tenth;
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const auto comma = text.find(',');
    pieces.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) {
      return pieces;
    }
    text.remove_prefix(comma + 1);
  }
}

}  // namespace klangvirke::wav
