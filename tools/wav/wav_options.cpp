#include "tools/wav/wav_options.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "tools/wav/option_table.h"

namespace klangvirke::wav {
namespace {

// The text in double quotes, with quotes, backslashes and control characters
// escaped so that the error stays on one line.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

OptionError Problem(std::string_view name, std::initializer_list<std::string_view> what) {
  std::string line(name);
  line.append(": ");
  for (const std::string_view part : what) {
    line.append(part);
  }
  return {line};
}

// Applies every option in turn to options.
std::variant<WavOptions, OptionError> ReadOptions(int argc, const char* const argv[],
                                                  WavOptions options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const OptionEntry* entry = FindOption(argument);
    if (entry == nullptr) {
      return Problem(Quoted(argument), {"unknown option; --help lists them"});
    }
    std::string_view value;
    if (!entry->value.empty()) {
      if (i + 1 == argc) {
        return Problem(entry->name, {"missing value, expected ", entry->accepted});
      }
      value = argv[++i];
    }
    if (!entry->apply(value, options)) {
      return Problem(entry->name, {"expected ", entry->accepted, ", got ", Quoted(value)});
    }
    if (options.help || options.version) {
      return options;
    }
  }
  if (options.output.empty()) {
    return Problem("-o", {"missing, expected ", FindOption("-o")->accepted});
  }
  return options;
}

}  // namespace

std::variant<WavOptions, OptionError> ParseWavOptions(int argc, const char* const argv[]) {
  auto read = ReadOptions(argc, argv, WavOptions{});
  const auto* first = std::get_if<WavOptions>(&read);
  if (first == nullptr || first->help || first->version || first->preset == nullptr) {
    return read;
  }
  // Every option was accepted; read them again on top of the preset, so that
  // the preset's values count only where no other option sets them.
  WavOptions base;
  ApplyPresetOutcome(*first->preset, base.settings);
  return ReadOptions(argc, argv, base);
}

}  // namespace klangvirke::wav
