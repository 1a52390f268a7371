#include "platform/language.h"

#include <algorithm>

#include "platform/quoted.h"

namespace klangvirke::platform {
namespace {

constexpr std::string_view kOption = "--language";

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
  for (std::size_t from = 0; from <= list.size();) {
    const std::size_t colon = std::min(list.find(':', from), list.size());
    if (colon > from) {
      wanted.push_back(list.substr(from, colon - from));
    }
    from = colon + 1;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Read(environment, name);
    if (!locale.empty()) {
      wanted.push_back(locale);
      break;
    }
  }
  return wanted;
}

std::string AvailableList(const std::vector<std::string>& available) {
  std::string list = kSourceLanguage;
  for (const std::string& code : available) {
    if (code != kSourceLanguage) {
      list += ", " + code;
    }
  }
  return list;
}

}  // namespace

std::string LanguageCode(const std::string& name) {
  const std::size_t end = name.find_first_of("_.@-");
  std::string code = name.substr(0, end);
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  });
  if (code == "c" || code == "posix") {
    return kSourceLanguage;
  }
  return code;
}

std::string DesktopLanguage(const EnvironmentReader& environment,
                            const std::vector<std::string>& available) {
  for (const std::string& name : WantedLanguages(environment)) {
    const std::string code = LanguageCode(name);
    if (Offers(available, code)) {
      return code;
    }
  }
  return kSourceLanguage;
}

LanguageOption TakeLanguageOption(std::vector<std::string>& args,
                                  const std::vector<std::string>& available) {
  LanguageOption option;
  for (auto at = args.begin(); at != args.end() && *at != "--";) {
    std::optional<std::string> value;
    auto end = at + 1;
    if (*at == kOption) {
      if (end == args.end()) {
        option.problem = "--language needs a language: " + AvailableList(available);
        args.erase(at, end);
        return option;
      }
      value = *end;
      ++end;
    } else if (at->starts_with(std::string(kOption) + "=")) {
      value = at->substr(kOption.size() + 1);
    } else {
      ++at;
      continue;
    }
    if (!Offers(available, *value)) {
      option.problem = "unknown language " + Quoted(*value) + " for --language; one of " +
                       AvailableList(available);
    } else {
      option.language = *value;
    }
    at = args.erase(at, end);
  }
  return option;
}

}  // namespace klangvirke::platform
