// Which language the program speaks. Danish, the language its texts are
// written in, unless the desktop asks for another one that the program has
// a translation for, or the command line names one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace klangvirke::platform {

inline constexpr const char* kSourceLanguage = "da";

// Reads one environment variable; nullptr when it is not set (std::getenv).
using EnvironmentReader = std::function<const char*(const char*)>;

// The language the desktop asks for, as Linux programs read it: the
// languages of LANGUAGE (a colon-separated list of preferences), then the
// messages locale (LC_ALL, else LC_MESSAGES, else LANG). The first of them
// that is Danish or one of available wins; C or POSIX stands for the
// program's own language. Danish when none is set or none fits.
std::string DesktopLanguage(const EnvironmentReader& environment,
                            const std::vector<std::string>& available);

// The language code of a locale or language name: "en_GB.UTF-8" -> "en",
// "da" -> "da", "C.UTF-8" and "POSIX" -> "da".
std::string LanguageCode(const std::string& name);

// What the command line says about the language: the value of
// "--language X" or "--language=X", taken out of args (up to a "--", after
// which every argument is a file name).
struct LanguageOption {
  std::optional<std::string> language;  // the language asked for
  std::optional<std::string> problem;   // a line saying why the option is wrong
};
LanguageOption TakeLanguageOption(std::vector<std::string>& args,
                                  const std::vector<std::string>& available);

}  // namespace klangvirke::platform
