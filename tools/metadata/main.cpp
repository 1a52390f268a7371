// klangvirke-metadata: writes the desktop file, the AppStream metainfo or
// the MIME type of the lesson files from its template, with the texts in
// every language the program has a translation for. Run by the build.
//
//   klangvirke-metadata desktop|xml TEMPLATE OUTPUT [TRANSLATIONS_FOLDER]
#include <QString>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/language.h"
#include "platform/qt/qt_texts.h"
#include "tools/metadata/metadata_file.h"
#include "tools/metadata/metadata_texts.h"

namespace {

using namespace klangvirke;

int Fail(const std::string& line) {
  std::fprintf(stderr, "klangvirke-metadata: %s\n", line.c_str());
  return 1;
}

// English first, for a desktop in a language without a translation; then
// Danish, the texts as written; then every other language, each with the
// texts its own translation has.
std::vector<metadata::LanguageTexts> EveryLanguage(const QString& folder) {
  std::vector<std::string> others = platform::TranslatedLanguages(folder);
  std::sort(others.begin(), others.end());
  std::vector<metadata::LanguageTexts> languages(2);
  languages[0].language = platform::kFallbackLanguage;
  languages[1].language = platform::kSourceLanguage;
  const platform::QtTexts english(platform::kFallbackLanguage, folder);
  for (const metadata::MetadataText& text : metadata::MetadataTexts()) {
    languages[0].texts.emplace(text.key, english.Translate(metadata::kContext, text.source));
    languages[1].texts.emplace(text.key, text.source);
  }
  for (const std::string& code : others) {
    if (code == platform::kFallbackLanguage) {
      continue;
    }
    const platform::QtTexts texts(code, folder);
    metadata::LanguageTexts own{code, {}};
    for (const metadata::MetadataText& text : metadata::MetadataTexts()) {
      if (texts.TranslatesItself(metadata::kContext, text.source)) {
        own.texts.emplace(text.key, texts.Translate(metadata::kContext, text.source));
      }
    }
    languages.push_back(std::move(own));
  }
  return languages;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if ((args.size() != 3 && args.size() != 4) || (args[0] != "desktop" && args[0] != "xml")) {
    return Fail("usage: klangvirke-metadata desktop|xml TEMPLATE OUTPUT [TRANSLATIONS_FOLDER]");
  }
  std::ifstream in(args[1]);
  std::stringstream templateText;
  templateText << in.rdbuf();
  if (!in) {
    return Fail("cannot read " + args[1]);
  }
  const QString folder =
      args.size() == 4 ? QString::fromStdString(args[3]) : platform::BuiltInTranslations();
  const metadata::Filled filled = metadata::FillTemplate(
      templateText.str(), args[0] == "desktop" ? metadata::Format::Desktop : metadata::Format::Xml,
      EveryLanguage(folder));
  if (filled.problem) {
    return Fail(args[1] + ": " + *filled.problem);
  }
  std::ofstream out(args[2]);
  out << filled.text;
  out.close();
  return out ? 0 : Fail("cannot write " + args[2]);
}
