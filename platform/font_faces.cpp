#include "platform/font_faces.h"

#include <array>
#include <string_view>

namespace klangvirke::platform {
namespace {

struct FamilySubstitute {
  std::string_view family;
  const char* substitute;
  int stretch;
};

// The window's layout was made for faces narrower than Liberation Sans at
// the same height: its default face's captions and help lines fit in
// Liberation Sans Narrow with room to spare, and the formula pieces in
// Liberation Sans (which has the metrics of the common sans-serif face)
// drawn 6 % narrower, so that the pieces still join up into one formula.
constexpr std::array kSubstitutes{
    FamilySubstitute{"MS Sans Serif", "Liberation Sans", 91},
    FamilySubstitute{"Arial", "Liberation Sans", 94},
    FamilySubstitute{"Symbol", "DejaVu Sans", 0},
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

void AppendUtf8(std::string& out, char32_t letter) {
  if (letter < 0x80) {
    out += static_cast<char>(letter);
  } else if (letter < 0x800) {
    out += static_cast<char>(0xC0 | (letter >> 6));
    out += static_cast<char>(0x80 | (letter & 0x3F));
  } else if (letter < 0x10000) {
    out += static_cast<char>(0xE0 | (letter >> 12));
    out += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (letter & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (letter >> 18));
    out += static_cast<char>(0x80 | ((letter >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (letter & 0x3F));
  }
}

}  // namespace

FontFace FaceFor(const Font& font) {
  if (font.charset == Charset::Symbol) {
    return {kSymbolSubstitute, 0};
  }
  for (const FamilySubstitute& entry : kSubstitutes) {
    if (entry.family == font.family) {
      return {entry.substitute, entry.stretch};
    }
  }
  return {font.family, 0};
}

char32_t SymbolFor(char32_t letter) {
  for (const SymbolLetter& entry : kSymbolLetters) {
    if (entry.letter == letter) {
      return entry.symbol;
    }
  }
  return letter;
}

std::string CaptionInFace(const Font& font, const std::string& caption) {
  if (font.charset != Charset::Symbol) {
    return caption;
  }
  // Only two-byte letters stand for symbols; every other byte stays.
  std::string text;
  for (std::size_t at = 0; at < caption.size(); ++at) {
    const auto lead = static_cast<unsigned char>(caption[at]);
    if ((lead & 0xE0) == 0xC0 && at + 1 < caption.size()) {
      const auto next = static_cast<unsigned char>(caption[at + 1]);
      const char32_t letter = static_cast<char32_t>(((lead & 0x1F) << 6) | (next & 0x3F));
      AppendUtf8(text, SymbolFor(letter));
      ++at;
    } else {
      text += caption[at];
    }
  }
  return text;
}

}  // namespace klangvirke::platform
