// The window's fonts shown with the fonts a Linux desktop has: the classic
// sans-serif faces become Liberation Sans at the same character height,
// drawn a little narrower so that every text fits its control, and
// a symbol-set font becomes DejaVu Sans with its letters read as the symbols
// they stand for.
#pragma once

#include <QFont>
#include <QString>
#include <string>

#include "platform/control.h"

namespace klangvirke::platform {

// The family, pixel size and weight that show font.
QFont ToQFont(const Font& font);

// caption as it reads in font: in a symbol-set font some letters stand for
// symbols ("å" is the summation sign).
QString CaptionFor(const Font& font, const std::string& caption);

}  // namespace klangvirke::platform
