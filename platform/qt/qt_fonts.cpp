/*
 * Turns the model's font into a Qt font by way of the face table, and rewrites captions in a
 * symbol-set font letter by letter; other captions pass unchanged.
 */
#include "platform/qt/qt_fonts.h"

#include "platform/font_faces.h"

#include <QList>

namespace klangvirke::platform {

QFont ToQFont(const Font& font) {
  const FontFace face = FaceFor(font);
  QFont qfont(QString::fromStdString(face.family));
  qfont.setStretch(face.stretch > 0 ? face.stretch : QFont::AnyStretch);
  qfont.setStyleHint(QFont::SansSerif);
  // Qt accepts only pixel sizes above zero, so a height of 0 or less becomes 1.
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
  // In UCS-4 each code point is one element, so no surrogate pair is split.
  QList<uint> letters = text.toUcs4();
  for (uint& letter : letters) {
    letter = SymbolFor(letter);
  }
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(letters.constData()), letters.size());
}

}  // namespace klangvirke::platform
