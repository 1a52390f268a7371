// Which language the program speaks. Danish, the language its texts are
// written in, for C, POSIX and no locale at all; otherwise the first
// language the desktop asks for that the program has a translation for,
// English when it has none of them, or the language the command line names.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace klangvirke::platform {

inline constexpr const char* kSourceLanguage = "da";
// What a person whose language the program does not speak gets, and what a
// translation falls back to for a text it leaves out.
inline constexpr const char* kFallbackLanguage = "en";

// Reads one environment variable; nullptr when it is not set (std::getenv).
using EnvironmentReader = std::function<const char*(const char*)>;

// The language the desktop asks for, as Linux programs read it: the
// languages of LANGUAGE (a colon-separated list of preferences), then the
// messages locale (LC_ALL, else LC_MESSAGES, else LANG). The first of them
// that is Danish or one of available wins, a name with a region trying the
// translation for that region before the one for its language; C or POSIX
// stands for the program's own language. When none fits, English (if it is
// available) for a desktop that named a language, Danish for one that named
// none.
std::string DesktopLanguage(const EnvironmentReader& environment,
                            const std::vector<std::string>& available);

// The translations a locale or language name may use, the most fitting
// first: "pt_BR.UTF-8" -> {"pt_BR", "pt"}, "EN@euro" -> {"en"},
// "C.UTF-8" and "POSIX" -> {"da"}, "" -> {}.
std::vector<std::string> LanguageCandidates(const std::string& name);

// The translations that the texts of language are looked up in, in order:
// its own, that of its language without the region, then English's; only
// those of available. Empty for Danish, whose texts are the source.
std::vector<std::string> TranslationChain(const std::string& language,
                                          const std::vector<std::string>& available);

// The languages there are, for a help text: "da, en, pt_BR".
std::string LanguageList(const std::vector<std::string>& available);

// The language a --language value names: a code of available or Danish
// ("en", "pt_BR"), or a locale name that has one ("en_GB.UTF-8", "C");
// nullopt for a language without a translation.
std::optional<std::string> NamedLanguage(const std::string& value,
                                         const std::vector<std::string>& available);

// What --language takes, for the lines that say it was wrong: "one of da, en".
std::string LanguagesAccepted(const std::vector<std::string>& available);

}  // namespace klangvirke::platform
