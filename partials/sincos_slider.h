// A sine or cosine slider of the extended model stands at minus its level
// (-100 at the top, 100 at the bottom), so that the strongest level is at
// the top.
#pragma once

namespace klangvirke {

constexpr int SinCosSliderPosition(int level) {
  return -level;
}

constexpr int SinCosSliderLevel(int position) {
  return -position;
}

}  // namespace klangvirke
