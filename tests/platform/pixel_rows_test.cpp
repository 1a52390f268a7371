// Filling a rectangle of pixel rows: just the pixels inside both the
// rectangle and the rows, opaque, and nothing past a row's end.
#include "platform/pixel_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace klangvirke::platform {
namespace {

// The right and bottom edges are not part of the rectangle: {1, 1, 4, 3} covers columns 1 to 3 and
// rows 1 to 2, six pixels.
struct Fill {
  const char* name;
  int left, top, right, bottom;
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Fill& c, std::ostream* os) {
  *os << c.name;
}

class FillPixelsTest : public testing::TestWithParam<Fill> {};

TEST_P(FillPixelsTest, SetsThePixelsInsideBothAndNoOther) {
  constexpr int kWidth = 7;
  constexpr int kHeight = 5;
  constexpr int kStride = kWidth + 3;  // three guard pixels after each row
  constexpr std::uint32_t kBefore = 0x01020304;
  std::vector<std::uint32_t> pixels(kStride * kHeight, kBefore);
  const Fill& f = GetParam();
  FillPixels({pixels.data(), kStride, kWidth, kHeight}, f.left, f.top, f.right, f.bottom, 0x336699);
  for (int y = 0; y < kHeight; ++y) {
    // Runs over the whole stride, not just the width, so that the guard pixels are checked as
    // well.
    for (int x = 0; x < kStride; ++x) {
      const bool inside = x < kWidth && x >= f.left && x < f.right && y >= f.top && y < f.bottom;
      // The colour is given as 0x336699 and stored with its top byte set to 0xFF, which makes it
      // opaque.
      EXPECT_EQ(pixels[y * kStride + x], inside ? 0xFF336699u : kBefore) << x << "," << y;
    }
  }
}

// Empty and Reversed have no column with left <= x < right, so nothing may change. The names
// become part of the test names, where spaces are not allowed.
INSTANTIATE_TEST_SUITE_P(Rectangles, FillPixelsTest,
                         testing::Values(Fill{"Inside", 1, 1, 4, 3}, Fill{"Whole", 0, 0, 7, 5},
                                         Fill{"PastEverySide", -3, -2, 12, 9},
                                         Fill{"PastTheRight", 5, 2, 9, 4},
                                         Fill{"PastTheBottom", 2, 3, 4, 8},
                                         Fill{"OnePixel", 6, 4, 7, 5}, Fill{"Empty", 3, 2, 3, 4},
                                         Fill{"Reversed", 5, 3, 2, 1},
                                         Fill{"WhollyOutside", 8, -4, 12, -1}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace klangvirke::platform
