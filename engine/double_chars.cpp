#include "engine/double_chars.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace klangvirke {

std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  return portable::ReadDouble(first, last, value);
#endif
}

std::to_chars_result WriteDouble(char* first, char* last, double value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value);
#else
  return portable::WriteDouble(first, last, value);
#endif
}

namespace portable {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether [at, last) starts with word, in any case.
bool StartsWithWord(const char* at, const char* last, const char* word) {
  const std::size_t length = std::strlen(word);
  if (static_cast<std::size_t>(last - at) < length) {
    return false;
  }
  for (std::size_t i = 0; i < length; ++i) {
    if (Lower(at[i]) != word[i]) {
      return false;
    }
  }
  return true;
}

// The end of inf, infinity, nan or nan(letters, digits, _) at at; null when
// none starts there. isNan is set for a nan.
const char* SpecialEnd(const char* at, const char* last, bool& isNan) {
  isNan = false;
  if (StartsWithWord(at, last, "infinity")) {
    return at + 8;
  }
  if (StartsWithWord(at, last, "inf")) {
    return at + 3;
  }
  if (!StartsWithWord(at, last, "nan")) {
    return nullptr;
  }
  isNan = true;
  const char* end = at + 3;
  if (end != last && *end == '(') {
    const char* close = end + 1;
    while (close != last && (IsDigit(*close) || IsLetter(*close) || *close == '_')) {
      ++close;
    }
    if (close != last && *close == ')') {
      end = close + 1;
    }
  }
  return end;
}

// The end of the digits at at.
const char* DigitsEnd(const char* at, const char* last) {
  while (at != last && IsDigit(*at)) {
    ++at;
  }
  return at;
}

// The end of digits with at most one '.' and an optional exponent at at;
// null when no digit is there. nonzero tells whether a digit of the
// mantissa is not 0.
const char* DecimalEnd(const char* at, const char* last, bool& nonzero) {
  const char* end = DigitsEnd(at, last);
  bool anyDigit = end != at;
  nonzero = std::any_of(at, end, [](char c) { return c != '0'; });
  if (end != last && *end == '.') {
    const char* fraction = end + 1;
    end = DigitsEnd(fraction, last);
    anyDigit = anyDigit || end != fraction;
    nonzero = nonzero || std::any_of(fraction, end, [](char c) { return c != '0'; });
  }
  if (!anyDigit) {
    return nullptr;
  }
  if (end != last && Lower(*end) == 'e') {
    const char* exponent = end + 1;
    if (exponent != last && (*exponent == '+' || *exponent == '-')) {
      ++exponent;
    }
    const char* exponentEnd = DigitsEnd(exponent, last);
    if (exponentEnd != exponent) {
      end = exponentEnd;
    }
  }
  return end;
}

// strtod of text in the C locale's notation, whatever the process's locale.
double ReadWithStrtod(std::string text) {
  const char point = *std::localeconv()->decimal_point;
  std::replace(text.begin(), text.end(), '.', point);
  return std::strtod(text.c_str(), nullptr);
}

// The text of n with its point as ".", whatever the process's locale.
std::string Printed(const char* format, int precision, double n) {
  char text[400];
  const int length = std::snprintf(text, sizeof text, format, precision, n);
  std::string printed(text, static_cast<std::size_t>(std::max(0, length)));
  const char point = *std::localeconv()->decimal_point;
  std::replace(printed.begin(), printed.end(), point, '.');
  return printed;
}

// A positive finite double as digits (no point, the first not 0) and the
// power of ten of the first digit.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Decimal of scientific text "d.ddde±x".
Decimal FromScientific(const std::string& text) {
  Decimal decimal;
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') {
      decimal.digits += text[i];
    }
  }
  decimal.exponent = std::atoi(text.c_str() + e + 1);
  return decimal;
}

double ValueOf(const Decimal& decimal) {
  return ReadWithStrtod(
      decimal.digits + "e" +
      std::to_string(decimal.exponent - static_cast<int>(decimal.digits.size()) + 1));
}

// decimal with its last digit one more (step 1) or one less (step -1).
Decimal Stepped(Decimal decimal, int step) {
  std::string& digits = decimal.digits;
  std::size_t at = digits.size();
  while (at-- > 0) {
    if (step > 0 && digits[at] == '9') {
      digits[at] = '0';
    } else if (step < 0 && digits[at] == '0') {
      digits[at] = '9';
    } else {
      digits[at] = static_cast<char>(digits[at] + step);
      break;
    }
  }
  if (step > 0 && at == std::string::npos) {
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    ++decimal.exponent;
  }
  if (digits[0] == '0' && digits.size() > 1) {
    digits.erase(digits.begin());
    digits.push_back('0');
    --decimal.exponent;
  }
  return decimal;
}

Decimal WithoutTrailingZeros(Decimal decimal) {
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
    decimal.digits.pop_back();
  }
  return decimal;
}

// The shortest digits that read back as n (positive, finite), the nearest
// to n of that length.
Decimal Shortest(double n) {
  for (int length = 1; length <= 17; ++length) {
    const Decimal nearest = FromScientific(Printed("%.*e", length - 1, n));
    if (ValueOf(nearest) == n) {
      return WithoutTrailingZeros(nearest);
    }
    // Just above a power of two the doubles below lie closer together than
    // those above, so that the nearest digits can miss while the next ones
    // up still read back.
    for (const int step : {1, -1}) {
      const Decimal next = Stepped(nearest, step);
      if (next.digits[0] != '0' && ValueOf(next) == n) {
        return WithoutTrailingZeros(next);
      }
    }
  }
  return FromScientific(Printed("%.*e", 16, n));
}

std::string Scientific(const Decimal& decimal) {
  std::string text(1, decimal.digits[0]);
  if (decimal.digits.size() > 1) {
    text += "." + decimal.digits.substr(1);
  }
  const int power = std::abs(decimal.exponent);
  return text + (decimal.exponent < 0 ? "e-" : "e+") + (power < 10 ? "0" : "") +
         std::to_string(power);
}

std::string Fixed(const Decimal& decimal, double n) {
  const int count = static_cast<int>(decimal.digits.size());
  if (decimal.exponent >= count - 1) {
    // A whole number: its exact digits are as short as the shortest digits
    // padded with zeros, and nearer.
    return Printed("%.*f", 0, n);
  }
  if (decimal.exponent >= 0) {
    const std::size_t whole = static_cast<std::size_t>(decimal.exponent) + 1;
    return decimal.digits.substr(0, whole) + "." + decimal.digits.substr(whole);
  }
  return "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') + decimal.digits;
}

std::string TextOf(double value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) {
    return sign + "nan";
  }
  if (std::isinf(value)) {
    return sign + "inf";
  }
  if (value == 0) {
    return sign + "0";
  }
  const double n = std::fabs(value);
  const Decimal decimal = Shortest(n);
  const std::string fixed = Fixed(decimal, n);
  const std::string scientific = Scientific(decimal);
  return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace

std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
  const char* at = first;
  const bool negative = at != last && *at == '-';
  if (negative) {
    ++at;
  }
  bool isNan = false;
  if (const char* end = SpecialEnd(at, last, isNan)) {
    const double special = isNan ? std::nan("") : HUGE_VAL;
    value = negative ? -special : special;
    return {end, std::errc()};
  }
  bool nonzero = false;
  const char* end = DecimalEnd(at, last, nonzero);
  if (end == nullptr) {
    return {first, std::errc::invalid_argument};
  }
  const double magnitude = ReadWithStrtod(std::string(at, end));
  if (std::isinf(magnitude) || (nonzero && magnitude == 0)) {
    return {end, std::errc::result_out_of_range};
  }
  value = negative ? -magnitude : magnitude;
  return {end, std::errc()};
}

std::to_chars_result WriteDouble(char* first, char* last, double value) {
  const std::string text = TextOf(value);
  if (static_cast<std::size_t>(last - first) < text.size()) {
    return {last, std::errc::value_too_large};
  }
  return {std::copy(text.begin(), text.end(), first), std::errc()};
}

}  // namespace portable
}  // namespace klangvirke
