/*
 * Turns a short text into a picture by enlarging small glyph bitmaps onto a filled background.
 * TextPicture works out where the centred text starts, looks each character up with FindGlyph and
 * paints its ink squares; FormulaButtonPicture calls it with a fixed text and size. No state is
 * kept between calls.
 */
#include "window/formula_button_picture.h"

#include <array>

namespace klangvirke {
namespace {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 8;  // seven rows above the baseline and one below
constexpr int kGlyphGap = 1;

struct Glyph {
  char character;
  std::array<const char*, kGlyphHeight> rows;  // '#' is ink
};

// Only the characters the button needs.
constexpr Glyph kGlyphs[] = {
    {'g', {".....", ".....", ".####", "#...#", "#...#", ".####", "....#", ".###."}},
    {'(', {"...#.", "..#..", ".#...", ".#...", ".#...", ".#...", "..#..", "...#."}},
    {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."}},
    {')', {".#...", "..#..", "...#.", "...#.", "...#.", "...#.", "..#..", ".#..."}},
    {'=', {".....", ".....", ".....", "#####", ".....", "#####", ".....", "....."}},
};

const Glyph* FindGlyph(char character) {
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.character == character) {
      return &glyph;
    }
  }
  return nullptr;
}

}  // namespace

platform::Picture TextPicture(std::string_view text, int width, int height, int scale,
                              platform::Color ink, platform::Color background) {
  platform::Picture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                        background);
  const int count = static_cast<int>(text.size());
  // There is one gap fewer than there are glyphs. "g(x)=" at scale 2 is (5 * 5 + 4 * 1) * 2 = 58
  // wide and 16 high, so in 65 x 23 pixels it starts at (3, 3). Empty text is handled apart
  // because the formula would give a negative width.
  const int textWidth = count == 0 ? 0 : (count * kGlyphWidth + (count - 1) * kGlyphGap) * scale;
  const int textHeight = kGlyphHeight * scale;
  const int left = (width - textWidth) / 2;
  const int top = (height - textHeight) / 2;
  for (int c = 0; c < count; ++c) {
    const Glyph* glyph = FindGlyph(text[static_cast<std::size_t>(c)]);
    if (glyph == nullptr) {
      // The cell still counts in c, so a missing character leaves a full-width blank.
      continue;
    }
    const int glyphLeft = left + c * (kGlyphWidth + kGlyphGap) * scale;
    for (int row = 0; row < kGlyphHeight * scale; ++row) {
      for (int column = 0; column < kGlyphWidth * scale; ++column) {
        const int x = glyphLeft + column;
        const int y = top + row;
        // Text larger than the picture gets a negative left or top; the overhang is cut here,
        // before x and y form an index.
        if (x < 0 || x >= width || y < 0 || y >= height ||
            glyph->rows[static_cast<std::size_t>(row / scale)][column / scale] != '#') {
          continue;
        }
        picture.pixels[static_cast<std::size_t>(y * width + x)] = ink;
      }
    }
  }
  return picture;
}

platform::Picture FormulaButtonPicture() {
  return TextPicture("g(x)=", kFormulaPictureWidth, kFormulaPictureHeight, 2, platform::kWhite,
                     platform::kBlack);
}

}  // namespace klangvirke
