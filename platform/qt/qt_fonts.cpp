#include "platform/qt/qt_fonts.h"

#include <QList>
#include <array>
#include <string_view>

namespace klangvirke::platform {
namespace {

struct FamilySubstitute {
  std::string_view family;
  const char* substitute;
};

// Liberation Sans has the metrics of the common sans-serif face, and at 11
// pixels the captions of the window's default font fit their boxes.
constexpr std::array kSubstitutes{
    FamilySubstitute{"MS Sans Serif", "Liberation Sans"},
    FamilySubstitute{"Arial", "Liberation Sans"},
    FamilySubstitute{"Symbol", "DejaVu Sans"},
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

QString FamilyFor(const Font& font) {
  if (font.charset == Charset::Symbol) {
    return kSymbolSubstitute;
  }
  for (const FamilySubstitute& entry : kSubstitutes) {
    if (entry.family == font.family) {
      return entry.substitute;
    }
  }
  return QString::fromStdString(font.family);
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
  QFont qfont(FamilyFor(font));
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
