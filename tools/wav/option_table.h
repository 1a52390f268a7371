// Every option of klangvirke-wav in one table: its name, what it accepts and
// defaults to (for the help and for error lines), and how it is applied.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/tone_settings.h"
#include "platform/option_reader.h"
#include "tools/wav/wav_options.h"

namespace klangvirke::wav {

struct OptionEntry {
  std::string_view name;      // "--rate"; the long name, which every option has
  std::string_view value;     // what follows the name in the usage; empty for a flag
  std::string_view meaning;   // what the option sets
  std::string_view accepted;  // the values taken; errors say "expected <accepted>"
  std::string (*defaultOf)(const ToneSettings& start);
  // Sets the option from its value ("" for a flag); false when the value is
  // not accepted.
  bool (*apply)(std::string_view value, WavOptions& options);
  char shortName = 0;  // 'o' for -o; 0 for none
};

// In the order the help lists them.
std::span<const OptionEntry> WavOptionTable();

// The option with exactly this long name, or nullptr.
const OptionEntry* FindOption(std::string_view name);

// The options as the command line reader takes them, in the table's order.
std::span<const platform::OptionSpec> WavOptionSpecs();

}  // namespace klangvirke::wav
