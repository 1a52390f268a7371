#include "partials/number_reader.h"
#include "engine/double_chars.h"

#include <algorithm>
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

// The power of ten of the first non-zero digit of a number of the checked
// form, its exponent included: 0 for 1 to 9.99..., -1 for 0.1 to 0.99...
// The exponent is held at a bound far beyond any double, so no text can make
// the power wrap. A zero has no such digit and gives 0.
long long LeadingPower(std::string_view body) {
  constexpr long long kExponentBound = 1'000'000'000;
  std::size_t at = 0;
  const std::size_t wholeDigits = SkipDigits(body, at);
  const std::string_view whole = body.substr(0, wholeDigits);
  std::string_view fraction;
  if (SkipOneOf(body, at, ".")) {
    const std::size_t from = at;
    fraction = body.substr(from, SkipDigits(body, at));
  }
  long long power = 0;
  if (const std::size_t lead = whole.find_first_not_of('0'); lead != std::string_view::npos) {
    power = static_cast<long long>(whole.size() - lead) - 1;
  } else if (const std::size_t first = fraction.find_first_not_of('0');
             first != std::string_view::npos) {
    power = -static_cast<long long>(first) - 1;
  }
  if (SkipOneOf(body, at, "Ee")) {
    const bool negative = at < body.size() && body[at] == '-';
    SkipOneOf(body, at, "+-");
    long long exponent = 0;
    for (; at < body.size() && IsDigit(body[at]); ++at) {
      exponent = std::min(exponent * 10 + (body[at] - '0'), kExponentBound);
    }
    power += negative ? -exponent : exponent;
  }
  return power;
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
  const auto [stop, error] = ReadDouble(text.data(), end, magnitude);
  if (error == std::errc::result_out_of_range) {
    // Too small for a double is as good as 0, which every range but the tone
    // length's holds; too large stays out of every range.
    if (LeadingPower(text) < 0) {
      return {ReadOutcome::Number, negative ? -0.0 : 0.0};
    }
    return {ReadOutcome::OutOfRange, 0};
  }
  if (error != std::errc() || stop != end) {
    return {};
  }
  return {ReadOutcome::Number, negative ? -magnitude : magnitude};
}

NumberReading ReadNumber(std::string_view text, std::string_view userSeparator) noexcept {
  const std::size_t at = userSeparator.empty() || userSeparator == "." ? std::string_view::npos
                                                                       : text.find(userSeparator);
  if (at == std::string_view::npos) {
    return ReadNumber(text);
  }
  try {
    std::string withPoint(text);
    withPoint.replace(at, userSeparator.size(), ".");
    return ReadNumber(withPoint);
  } catch (...) {  // no memory for a copy of the text
    return {};
  }
}

}  // namespace klangvirke
