// The picture of the formula button: "g(x)=" in white on black, 65 x 23.
#include <gtest/gtest.h>

#include <algorithm>

#include "window/formula_button_picture.h"

namespace klangvirke {
namespace {

// Finds the bounding box of the white pixels and then judges the text by the four margins it
// leaves.
TEST(FormulaButtonPicture, IsWhiteTextOnBlackCentredIn65By23Pixels) {
  const platform::Picture picture = FormulaButtonPicture();
  ASSERT_EQ(picture.width, 65);
  ASSERT_EQ(picture.height, 23);
  ASSERT_EQ(picture.pixels.size(), 65u * 23u);
  // The box starts inside out, so the first white pixel replaces all four limits, while a picture
  // without white leaves right at -1.
  int left = picture.width;
  int right = -1;
  int top = picture.height;
  int bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const platform::Color pixel = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
      ASSERT_TRUE(pixel == platform::kWhite || pixel == platform::kBlack);
      if (pixel == platform::kWhite) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  ASSERT_GE(right, 0);
  // The ink keeps clear of the edges and is about centred.
  EXPECT_GT(left, 0);
  EXPECT_LT(right, picture.width - 1);
  EXPECT_GT(top, 0);
  EXPECT_LT(bottom, picture.height - 1);
  // Compares opposite margins: with left 5 and right 60 in a width of 65, they are 5 and 4, a
  // difference of 1 and within the 2 allowed.
  EXPECT_LE(std::abs(left - (picture.width - 1 - right)), 2);
  EXPECT_LE(std::abs(top - (picture.height - 1 - bottom)), 3);
}

TEST(FormulaButtonPicture, LeavesCharactersTheFontLacksBlank) {
  // A character without a glyph must leave the background alone, so all pixels are expected black.
  const platform::Picture picture = TextPicture("?", 10, 10, 1, platform::kWhite, platform::kBlack);
  EXPECT_TRUE(std::all_of(picture.pixels.begin(), picture.pixels.end(),
                          [](platform::Color c) { return c == platform::kBlack; }));
}

}  // namespace
}  // namespace klangvirke
