// The program's texts in the languages it has, from whichever translation
// system the back end brings: Qt's on the desktop, tables built into the
// web edition.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/texts.h"

namespace klangvirke::platform {

// The languages the program has a translation for, besides Danish.
std::vector<std::string> TranslatedLanguages();

// The texts of language; the Danish ones for Danish, and English for what
// the translation of language leaves out and for a language the program
// has no translation for.
std::unique_ptr<Texts> ProgramTexts(const std::string& language);

// The languages there are, for a help text, each with its name where the
// back end knows it: "da (Danish), en (English)".
std::string NamedLanguageList(const std::vector<std::string>& available);

}  // namespace klangvirke::platform
