#include "window/formula_button_picture.h"

#include <algorithm>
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

bool IsInk(const Glyph& glyph, int row, int column) {
  return row >= 0 && row < kGlyphHeight && column >= 0 && column < kGlyphWidth &&
         glyph.rows[static_cast<std::size_t>(row)][column] == '#';
}

// The squares of four glyph pixels whose two ink pixels touch only corner
// to corner, by the square's top left glyph pixel (from -1, -1): which of
// its diagonals joins them, if any.
struct DiagonalJoins {
  enum Join : unsigned char { kNone, kFalling, kRising };
  std::array<std::array<Join, kGlyphWidth + 1>, kGlyphHeight + 1> squares{};

  explicit DiagonalJoins(const Glyph& glyph) {
    for (int top = -1; top < kGlyphHeight; ++top) {
      for (int left = -1; left < kGlyphWidth; ++left) {
        const bool falling = IsInk(glyph, top, left) && IsInk(glyph, top + 1, left + 1) &&
                             !IsInk(glyph, top, left + 1) && !IsInk(glyph, top + 1, left);
        const bool rising = IsInk(glyph, top, left + 1) && IsInk(glyph, top + 1, left) &&
                            !IsInk(glyph, top, left) && !IsInk(glyph, top + 1, left + 1);
        At(top, left) = falling ? kFalling : rising ? kRising : kNone;
      }
    }
  }

  Join& At(int top, int left) {
    return squares[static_cast<std::size_t>(top + 1)][static_cast<std::size_t>(left + 1)];
  }
  Join At(int top, int left) const {
    return squares[static_cast<std::size_t>(top + 1)][static_cast<std::size_t>(left + 1)];
  }

  // Whether a join's stroke may cross the glyph pixel (row, column): one of
  // the four squares it is part of has one.
  bool Near(int row, int column) const {
    for (int top = row - 1; top <= row; ++top) {
      for (int left = column - 1; left <= column; ++left) {
        if (At(top, left) != kNone) {
          return true;
        }
      }
    }
    return false;
  }
};

// Whether the point (x, y), in glyph pixels from the glyph's corner, lies on
// a stroke joining two ink pixels that touch only corner to corner: within
// half a glyph pixel of the line between their middles.
bool OnDiagonalJoin(const DiagonalJoins& joins, double x, double y) {
  const int row = static_cast<int>(y);
  const int column = static_cast<int>(x);
  for (int top = std::max(row - 1, -1); top <= std::min(row, kGlyphHeight - 1); ++top) {
    for (int left = std::max(column - 1, -1); left <= std::min(column, kGlyphWidth - 1); ++left) {
      const DiagonalJoins::Join join = joins.At(top, left);
      if (join == DiagonalJoins::kNone) {
        continue;
      }
      // From the middle of (a, top) to the middle of (b, top + 1).
      const bool falling = join == DiagonalJoins::kFalling;
      const int a = falling ? left : left + 1;
      const int b = falling ? left + 1 : left;
      const double ax = a + 0.5;
      const double ay = top + 0.5;
      const double dx = b - a;
      const double t = std::clamp(((x - ax) * dx + (y - ay)) / 2.0, 0.0, 1.0);
      const double ex = x - (ax + t * dx);
      const double ey = y - (ay + t);
      if (ex * ex + ey * ey <= 0.25) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

platform::Picture TextPicture(std::string_view text, int width, int height, int scale,
                              platform::Color inkColor, platform::Color background, int ratio) {
  platform::Picture picture;
  picture.width = width * ratio;
  picture.height = height * ratio;
  picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, background);
  const int count = static_cast<int>(text.size());
  const int textWidth = count == 0 ? 0 : (count * kGlyphWidth + (count - 1) * kGlyphGap) * scale;
  const int textHeight = kGlyphHeight * scale;
  // Where the text stands at 1x, in the picture's own pixels.
  const int left = (width - textWidth) / 2 * ratio;
  const int top = (height - textHeight) / 2 * ratio;
  const int cell = scale * ratio;  // a glyph pixel's side
  for (int c = 0; c < count; ++c) {
    const Glyph* glyph = FindGlyph(text[static_cast<std::size_t>(c)]);
    if (glyph == nullptr) {
      continue;
    }
    const int glyphLeft = left + c * (kGlyphWidth + kGlyphGap) * cell;
    const DiagonalJoins joins(*glyph);
    // Glyph pixel by glyph pixel: an ink one is all ink; beside a join, each
    // of its own pixels is ink where the join's stroke covers it.
    for (int glyphRow = 0; glyphRow < kGlyphHeight; ++glyphRow) {
      for (int glyphColumn = 0; glyphColumn < kGlyphWidth; ++glyphColumn) {
        const bool ink = IsInk(*glyph, glyphRow, glyphColumn);
        if (!ink && (ratio == 1 || !joins.Near(glyphRow, glyphColumn))) {
          continue;
        }
        for (int row = glyphRow * cell; row < (glyphRow + 1) * cell; ++row) {
          for (int column = glyphColumn * cell; column < (glyphColumn + 1) * cell; ++column) {
            const int x = glyphLeft + column;
            const int y = top + row;
            if (x < 0 || x >= picture.width || y < 0 || y >= picture.height) {
              continue;
            }
            if (ink || OnDiagonalJoin(joins, (column + 0.5) / cell, (row + 0.5) / cell)) {
              picture.pixels[static_cast<std::size_t>(y * picture.width + x)] = inkColor;
            }
          }
        }
      }
    }
  }
  return picture;
}

platform::Picture FormulaButtonPicture() {
  constexpr int kGlyphScale = 2;
  platform::Picture picture = TextPicture("g(x)=", kFormulaPictureWidth, kFormulaPictureHeight,
                                          kGlyphScale, platform::kWhite, platform::kBlack);
  for (const int ratio : {2, 3}) {
    picture.sharper.push_back(TextPicture("g(x)=", kFormulaPictureWidth, kFormulaPictureHeight,
                                          kGlyphScale, platform::kWhite, platform::kBlack, ratio));
  }
  return picture;
}

}  // namespace klangvirke
