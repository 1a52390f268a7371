// The number texts the window and the tools show, with the user's decimal
// separator.
#pragma once

#include <string>

namespace klangvirke {

// A level in hundredths as the shortest decimal of level / 100:
// 100 -> "1", 50 -> "0.5", 25 -> "0.25", -7 -> "-0.07", 0 -> "0".
std::string LevelText(int hundredths, const std::string& separator);

// How a value in tenths is written: always with its one decimal, or with
// the decimal only where it is not 0.
enum class TenthsDecimal { Always, WhenNotZero };

// A value in tenths (of a hertz, mostly) as text, the one formatter for
// them: 4400 -> "440.0" and 5 -> "0.5" always; 4400 -> "440" and
// 2205 -> "220.5" when not zero.
std::string TenthsText(int tenths, const std::string& separator,
                       TenthsDecimal decimal = TenthsDecimal::Always);

}  // namespace klangvirke
