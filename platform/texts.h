// The program's texts in the language it runs in. Every text is written in
// the code in Danish, the program's own language, and marked where it is
// defined with KLANGVIRKE_TEXT(context, text): the marker leaves the text as
// it is and lets Qt's lupdate collect it, by its context, into the
// translation sources under translations/. Where a text is shown, it is
// looked up through a Texts, which gives the translation of the language
// chosen at start, or the Danish text itself.
#pragma once

#include <initializer_list>
#include <string>

// lupdate reads this as QT_TRANSLATE_NOOP (see the translations' CMake
// rules); both arguments must be string literals.
#define KLANGVIRKE_TEXT(context, text) text

namespace klangvirke::platform {

class Texts {
 public:
  virtual ~Texts() = default;

  // The text in the program's language: the translation of source in
  // context, or source itself when there is none.
  virtual std::string Translate(const char* context, const char* source) const = 0;

  // The same, with the places %1 .. %9 of the text filled with args.
  std::string Translate(const char* context, const char* source,
                        std::initializer_list<std::string> args) const;
};

// The texts as they are written: Danish.
const Texts& SourceTexts();

// text with each %1 .. %9 replaced by the matching one of args; a place
// with no matching argument, and any other %, stay as they are.
std::string FillIn(const std::string& text, std::initializer_list<std::string> args);

}  // namespace klangvirke::platform
