#include "lesson/exact_number.h"

#include <string>

namespace klangvirke::lesson {
namespace {

constexpr std::size_t kMaxDigits = 15;

}  // namespace

std::optional<std::int64_t> ScaledWhole(std::string_view text, int decimals) {
  const bool negative = text.starts_with('-');
  if (negative) {
    text.remove_prefix(1);
  }
  // The digits of the number without its point, and the power of ten they
  // stand under.
  std::string digits;
  std::int64_t exponent = decimals;
  std::size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    digits += text[i];
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      digits += text[i];
      --exponent;
    }
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool down = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
      ++i;
    }
    std::int64_t power = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      power = power * 10 + (text[i] - '0');
      if (power > 100000) {
        break;  // far beyond any value that could be accepted
      }
    }
    exponent += down ? -power : power;
  }
  const auto first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    return 0;
  }
  digits.erase(0, first);
  // Trailing zeros may pay for a negative exponent; other digits may not.
  while (exponent < 0 && !digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  if (exponent < 0 ||
      static_cast<std::int64_t>(digits.size()) + exponent > static_cast<std::int64_t>(kMaxDigits)) {
    return std::nullopt;
  }
  digits.append(static_cast<std::size_t>(exponent), '0');
  const std::int64_t value = std::stoll(digits);
  return negative ? -value : value;
}

}  // namespace klangvirke::lesson
