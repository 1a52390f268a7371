// The picture of the formula button BtVisFormler: the text "g(x)=" in white
// on black, drawn at run time with a small built-in bitmap font.
#pragma once

#include <string_view>

#include "platform/controls.h"

namespace klangvirke {

constexpr int kFormulaPictureWidth = 65;
constexpr int kFormulaPictureHeight = 23;

// width x height pixels of background with text centred on it, each glyph
// pixel drawn as a scale x scale square. Characters the font lacks are left
// blank. With a ratio above 1 the picture is made for a screen of that many
// device pixels per pixel: ratio times as wide and high, the text in the
// same place, and two ink pixels of a glyph that touch only corner to corner
// joined by a stroke as wide as a glyph pixel, drawn at the picture's own
// pixels, so that a slanted stroke stays one stroke rather than the 1x
// picture's steps enlarged.
platform::Picture TextPicture(std::string_view text, int width, int height, int scale,
                              platform::Color ink, platform::Color background, int ratio = 1);

// "g(x)=" in white on black, 65 x 23 pixels, and made for 2x and 3x.
platform::Picture FormulaButtonPicture();

}  // namespace klangvirke
