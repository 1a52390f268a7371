// The number texts the window shows, with the user's decimal separator.
#pragma once

#include <string>

namespace klangvirke {

// A level in hundredths as the shortest decimal of level / 100:
// 100 -> "1", 50 -> "0.5", 25 -> "0.25", -7 -> "-0.07", 0 -> "0".
std::string LevelText(int hundredths, const std::string& separator);

// A value in tenths with exactly one decimal: 4400 -> "440.0", 5 -> "0.5".
std::string TenthsText(int tenths, const std::string& separator);

}  // namespace klangvirke
