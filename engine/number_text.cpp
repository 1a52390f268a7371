/*
 * Writes scaled integers as decimal text by integer division and remainder, so no floating-point
 * rounding touches the digits.
 */
#include "engine/number_text.h"

#include <cstdlib>

namespace klangvirke {

std::string LevelText(int hundredths, const std::string& separator) {
  const int magnitude = std::abs(hundredths);
  std::string text = hundredths < 0 ? "-" : "";
  text += std::to_string(magnitude / 100);
  const int fraction = magnitude % 100;
  if (fraction != 0) {
    text += separator;
    // The tens digit is written even when it is 0: 7 gives "07", while 50 gives "5".
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) {
      text += static_cast<char>('0' + fraction % 10);
    }
  }
  return text;
}

std::string TenthsText(int tenths, const std::string& separator, TenthsDecimal decimal) {
  const int magnitude = std::abs(tenths);
  // The sign is written apart because -5 / 10 is 0 and would lose it.
  std::string text = (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10);
  if (decimal == TenthsDecimal::Always || magnitude % 10 != 0) {
    text += separator;
    text += static_cast<char>('0' + magnitude % 10);
  }
  return text;
}

}  // namespace klangvirke
