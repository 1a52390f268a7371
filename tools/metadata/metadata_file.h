// Fills the templates of the desktop file, the AppStream metainfo and the
// MIME type with the metadata texts in every language there is.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klangvirke::metadata {

enum class Format {
  Desktop,  // Key=@key@ becomes Key=... and one Key[language]=... a language
  Xml,      // <tag>@key@</tag> becomes <tag>...</tag> and one <tag xml:lang="...">
};

// The texts of one language, by key: only those its translation has.
struct LanguageTexts {
  std::string language;
  std::map<std::string, std::string, std::less<>> texts;
};

// The filled template, or a line saying what is wrong with it. The first
// of languages gives the texts without a language mark (the ones a desktop
// in any other language shows) and must have every key a template names;
// each of the others gets a line of its own for every text it has.
struct Filled {
  std::string text;
  std::optional<std::string> problem;
};
Filled FillTemplate(std::string_view templateText, Format format,
                    const std::vector<LanguageTexts>& languages);

}  // namespace klangvirke::metadata
