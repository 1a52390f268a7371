#include "tutorial/choice_code.h"

#include <array>

namespace klangvirke {

int CurveForChoiceCode(int code) {
  // Curve n is selected by kCodes[n - 1].
  constexpr std::array<int, 12> kCodes = {0, 1, 10, 11, 100, 101, 110, 111, 1100, 1101, 1110, 1111};
  for (std::size_t n = 0; n < kCodes.size(); ++n) {
    if (kCodes[n] == code) {
      return static_cast<int>(n) + 1;
    }
  }
  return 0;
}

}  // namespace klangvirke
