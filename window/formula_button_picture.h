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
// blank.
platform::Picture TextPicture(std::string_view text, int width, int height, int scale,
                              platform::Color ink, platform::Color background);

// "g(x)=" in white on black, 65 x 23 pixels.
platform::Picture FormulaButtonPicture();

}  // namespace klangvirke
