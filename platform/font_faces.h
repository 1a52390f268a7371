// The faces that show the window's fonts where the classic ones are not
// installed, for every back end alike: the classic sans-serif faces become
// Liberation Sans at the same character height, drawn a little narrower so
// that every text fits its control, and a symbol-set font becomes DejaVu
// Sans with its letters read as the symbols they stand for.
#pragma once

#include <string>

#include "platform/control.h"

namespace klangvirke::platform {

struct FontFace {
  std::string family;  // the face that shows the font
  int stretch = 0;     // percent of the face's own width; 0 for its own width
};

FontFace FaceFor(const Font& font);

// A letter as it reads in a symbol-set font ("å" is the summation sign);
// any other letter as it is.
char32_t SymbolFor(char32_t letter);

// caption as it reads in font, UTF-8 in and out.
std::string CaptionInFace(const Font& font, const std::string& caption);

}  // namespace klangvirke::platform
