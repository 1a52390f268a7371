// A slider of the simple model stands at 100 - its partial's level, so that
// the strongest level is at the top.
#pragma once

namespace klangvirke {

constexpr int SimpleSliderPosition(int level) {
  return 100 - level;
}

constexpr int SimpleSliderLevel(int position) {
  return 100 - position;
}

}  // namespace klangvirke
