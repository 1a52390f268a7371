#include "platform/qt/qt_fonts.h"

#include <QList>
#include <array>
#include <string_view>

namespace klangvirke::platform {
namespace {

struct FamilySubstitute {
  std::string_view family;
  const char* substitute;
  int stretch;  // percent of the face's own width
};

// The window's layout was made for faces narrower than Liberation Sans at
// the same height: its default face's captions and help lines fit in
// Liberation Sans Narrow with room to spare, and the formula pieces in
// Liberation Sans (which has the metrics of the common sans-serif face)
// drawn 6 % narrower, so that the pieces still join up into one formula.
constexpr std::array kSubstitutes{
    FamilySubstitute{"MS Sans Serif", "Liberation Sans", 91},
    FamilySubstitute{"Arial", "Liberation Sans", 94},
    FamilySubstitute{"Symbol", "DejaVu Sans", QFont::AnyStretch},
};

// A face that has the symbols a symbol-set font stands for.
constexpr const char* kSymbolSubstitute = "DejaVu Sans";

struct SymbolLetter {
  char32_t letter;
  char32_t symbol;
};

// The letters of the symbol set the window uses, and their symbols.
constexpr std::array kSymbolLetters{
    SymbolLetter{U'\u00E5', U'\u2211'},  // å: N-ary summation
};

FamilySubstitute SubstituteFor(const Font& font) {
  if (font.charset == Charset::Symbol) {
    return {font.family, kSymbolSubstitute, QFont::AnyStretch};
  }
  for (const FamilySubstitute& entry : kSubstitutes) {
    if (entry.family == font.family) {
      return entry;
    }
  }
  return {font.family, nullptr, QFont::AnyStretch};
}

char32_t SymbolFor(char32_t letter) {
  for (const SymbolLetter& entry : kSymbolLetters) {
    if (entry.letter == letter) {
      return entry.symbol;
    }
  }
  return letter;
}

}  // namespace

QFont ToQFont(const Font& font) {
  const FamilySubstitute substitute = SubstituteFor(font);
  QFont qfont(substitute.substitute != nullptr ? QString(substitute.substitute)
                                               : QString::fromStdString(font.family));
  qfont.setStretch(substitute.stretch);
  qfont.setStyleHint(QFont::SansSerif);
  qfont.setPixelSize(font.height > 0 ? font.height : 1);
  qfont.setBold(font.bold);
  qfont.setItalic(false);
  return qfont;
}

QString CaptionFor(const Font& font, const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  if (font.charset != Charset::Symbol) {
    return text;
  }
  QList<uint> letters = text.toUcs4();
  for (uint& letter : letters) {
    letter = SymbolFor(letter);
  }
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(letters.constData()), letters.size());
}

}  // namespace klangvirke::platform
