/*
 * Matches the language names of the environment or the command line against the translations there
 * are. LanguageCandidates breaks a name into codes, most specific first, and Fitting takes the
 * first one on offer; DesktopLanguage and NamedLanguage both rest on it and differ when nothing
 * fits. TranslationChain uses the same candidates to order the lookups of texts.
 */
#include "platform/language.h"

#include <algorithm>

namespace klangvirke::platform {
namespace {

// The source language needs no translation, so it counts as offered even when available is empty.
bool Offers(const std::vector<std::string>& available, const std::string& code) {
  return code == kSourceLanguage ||
         std::find(available.begin(), available.end(), code) != available.end();
}

std::string Read(const EnvironmentReader& environment, const char* name) {
  const char* value = environment(name);
  return value != nullptr ? value : "";
}

// The names the desktop gives, most wanted first.
std::vector<std::string> WantedLanguages(const EnvironmentReader& environment) {
  std::vector<std::string> wanted;
  const std::string list = Read(environment, "LANGUAGE");
  // An empty entry is skipped, so "de::en" gives "de" and "en". Without a further colon, from ends
  // one past the size and stops the loop.
  for (std::size_t from = 0; from <= list.size();) {
    const std::size_t colon = std::min(list.find(':', from), list.size());
    if (colon > from) {
      wanted.push_back(list.substr(from, colon - from));
    }
    from = colon + 1;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Read(environment, name);
    // A variable set to nothing counts as unset, so an empty LC_ALL lets LC_MESSAGES decide.
    if (!locale.empty()) {
      wanted.push_back(locale);
      break;
    }
  }
  return wanted;
}

// Changes ASCII letters only, so the result does not depend on the C locale.
std::string Cased(std::string text, bool upper) {
  std::transform(text.begin(), text.end(), text.begin(), [upper](unsigned char c) {
    if (upper) {
      return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    }
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  });
  return text;
}

// The first candidate of name that available (or Danish) has.
std::optional<std::string> Fitting(const std::string& name,
                                   const std::vector<std::string>& available) {
  for (const std::string& code : LanguageCandidates(name)) {
    if (Offers(available, code)) {
      return code;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> LanguageCandidates(const std::string& name) {
  // language[_territory][.codeset][@modifier]
  const std::string bare = name.substr(0, name.find_first_of(".@"));
  const std::size_t separator = bare.find_first_of("_-");
  const std::string language = Cased(bare.substr(0, separator), false);
  if (language.empty()) {
    return {};
  }
  if (language == "c" || language == "posix") {
    return {kSourceLanguage};
  }
  // "de_" has no region after its separator and gives just "de"; "pt-br" passes and becomes
  // "pt_BR", then "pt".
  if (separator == std::string::npos || separator + 1 == bare.size()) {
    return {language};
  }
  return {language + "_" + Cased(bare.substr(separator + 1), true), language};
}

std::string DesktopLanguage(const EnvironmentReader& environment,
                            const std::vector<std::string>& available) {
  bool namedALanguage = false;
  for (const std::string& name : WantedLanguages(environment)) {
    if (const auto code = Fitting(name, available)) {
      return *code;
    }
    // A name such as ".UTF-8" has no candidates and does not count as naming a language.
    namedALanguage = namedALanguage || !LanguageCandidates(name).empty();
  }
  return namedALanguage && Offers(available, kFallbackLanguage) ? kFallbackLanguage
                                                                : kSourceLanguage;
}

std::vector<std::string> TranslationChain(const std::string& language,
                                          const std::vector<std::string>& available) {
  std::vector<std::string> chain;
  if (language == kSourceLanguage) {
    return chain;
  }
  std::vector<std::string> wanted = LanguageCandidates(language);
  wanted.emplace_back(kFallbackLanguage);
  for (const std::string& code : wanted) {
    // For "en_GB" the fallback "en" comes up twice and is kept once.
    const bool listed = std::find(chain.begin(), chain.end(), code) != chain.end();
    if (!listed && code != kSourceLanguage &&
        std::find(available.begin(), available.end(), code) != available.end()) {
      chain.push_back(code);
    }
  }
  return chain;
}

std::string LanguageList(const std::vector<std::string>& available) {
  std::vector<std::string> codes(available.begin(), available.end());
  codes.emplace_back(kSourceLanguage);
  // Sorting brings equal codes together, which unique needs; available may thus hold the source
  // language already.
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  std::string list;
  for (const std::string& code : codes) {
    list += (list.empty() ? "" : ", ") + code;
  }
  return list;
}

std::optional<std::string> NamedLanguage(const std::string& value,
                                         const std::vector<std::string>& available) {
  // No fallback here: a name that does not fit gives nullopt, so the caller can tell.
  return Fitting(value, available);
}

std::string LanguagesAccepted(const std::vector<std::string>& available) {
  return "one of " + LanguageList(available);
}

}  // namespace klangvirke::platform
