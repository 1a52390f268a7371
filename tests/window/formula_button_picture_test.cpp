// The picture of the formula button: "g(x)=" in white on black, 65 x 23.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// The pieces of white of picture that touch side to side.
int WhitePieces(const platform::Picture& picture) {
  std::vector<int> piece(picture.pixels.size(), 0);
  int pieces = 0;
  for (std::size_t start = 0; start < picture.pixels.size(); ++start) {
    if (picture.pixels[start] != platform::kWhite || piece[start] != 0) {
      continue;
    }
    ++pieces;
    std::vector<std::size_t> next{start};
    piece[start] = pieces;
    while (!next.empty()) {
      const std::size_t at = next.back();
      next.pop_back();
      const int x = static_cast<int>(at) % picture.width;
      const int y = static_cast<int>(at) / picture.width;
      for (const auto& [dx, dy] :
           {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const int nx = x + dx;
        const int ny = y + dy;
        const std::size_t n = static_cast<std::size_t>(ny * picture.width + nx);
        if (nx >= 0 && nx < picture.width && ny >= 0 && ny < picture.height &&
            picture.pixels[n] == platform::kWhite && piece[n] == 0) {
          piece[n] = pieces;
          next.push_back(n);
        }
      }
    }
  }
  return pieces;
}

// At 2x and 3x the picture is made for the scale: the same glyphs in the
// same places, their slanted strokes joined side to side (g, (, x, ) and the
// two bars of =), where the 1x picture enlarged would only touch corner to
// corner.
TEST(FormulaButtonPicture, IsMadeForEachScaleWithConnectedStrokes) {
  const platform::Picture picture = FormulaButtonPicture();
  EXPECT_GT(WhitePieces(picture), 6);
  ASSERT_EQ(picture.sharper.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    const platform::Picture& sharper = picture.sharper[static_cast<std::size_t>(k)];
    const int ratio = k + 2;
    SCOPED_TRACE(ratio);
    ASSERT_EQ(sharper.width, ratio * picture.width);
    ASSERT_EQ(sharper.height, ratio * picture.height);
    ASSERT_EQ(sharper.pixels.size(), static_cast<std::size_t>(sharper.width * sharper.height));
    EXPECT_EQ(WhitePieces(sharper), 6);
    // Read back at 1x (the middle of each block of ratio x ratio), it is
    // the 1x picture but for the corners the smoothing filled in.
    int differing = 0;
    int white = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const auto at = [](const platform::Picture& p, int px, int py) {
          return p.pixels[static_cast<std::size_t>(py * p.width + px)];
        };
        const platform::Color one = at(picture, x, y);
        white += one == platform::kWhite ? 1 : 0;
        differing += at(sharper, x * ratio + ratio / 2, y * ratio + ratio / 2) != one ? 1 : 0;
      }
    }
    EXPECT_LT(differing, white / 5);
  }
}

TEST(FormulaButtonPicture, LeavesCharactersTheFontLacksBlank) {
  // A character without a glyph must leave the background alone, so all pixels are expected black.
  const platform::Picture picture = TextPicture("?", 10, 10, 1, platform::kWhite, platform::kBlack);
  EXPECT_TRUE(std::all_of(picture.pixels.begin(), picture.pixels.end(),
                          [](platform::Color c) { return c == platform::kBlack; }));
}

}  // namespace
}  // namespace klangvirke
