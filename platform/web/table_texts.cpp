/*
 * Looks texts up in a table compiled into the program. The constructor flattens the language's
 * fallback chain into one map, so that Translate needs a single search, and a text without an
 * entry comes back as its source. The list of languages is gathered from the same table, in the
 * order they first appear there.
 */
#include "platform/web/table_texts.h"

#include <algorithm>
#include <iterator>

#include "platform/language.h"

namespace klangvirke::platform {
namespace {

struct TableEntry {
  const char* language;
  const char* context;
  const char* source;
  const char* translation;
};

constexpr TableEntry kTable[] = {
#include "translation_table.inc"
};

}  // namespace

std::vector<std::string> TranslatedLanguages() {
  std::vector<std::string> languages;
  for (const TableEntry& entry : kTable) {
    if (std::find(languages.begin(), languages.end(), entry.language) == languages.end()) {
      languages.emplace_back(entry.language);
    }
  }
  return languages;
}

std::unique_ptr<Texts> ProgramTexts(const std::string& language) {
  return std::make_unique<TableTexts>(language);
}

std::string NamedLanguageList(const std::vector<std::string>& available) {
  return LanguageList(available);
}

TableTexts::TableTexts(const std::string& language) {
  // The last of the chain first, so that the language's own texts win.
  const std::vector<std::string> chain = TranslationChain(language, TranslatedLanguages());
  for (auto code = chain.rbegin(); code != chain.rend(); ++code) {
    for (const TableEntry& entry : kTable) {
      // An empty translation is skipped, so that it cannot overwrite what a language later in the
      // chain has already put in the map.
      if (*code == entry.language && entry.translation[0] != '\0') {
        // Assignment replaces an earlier entry, which is how the order of the loop decides who
        // wins.
        translations_[{entry.context, entry.source}] = entry.translation;
      }
    }
  }
}

std::string TableTexts::Translate(const char* context, const char* source) const {
  const auto found = translations_.find({context, source});
  return found == translations_.end() || found->second.empty() ? std::string(source)
                                                               : found->second;
}

}  // namespace klangvirke::platform
