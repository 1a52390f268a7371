/*
 * Builds the help text by placing one block per option between a fixed introduction and the exit
 * status. The option table supplies the wording and the order of the blocks, so a new table entry
 * shows up here without a change.
 */
#include "tools/wav/help_text.h"

#include "engine/tone_settings.h"
#include "tools/wav/option_table.h"

namespace klangvirke::wav {
namespace {

constexpr std::string_view kIntroduction =
    "Usage: klangvirke-wav [options] -o FILE\n"
    "Writes the WAVE sound that the LYD button plays for the given settings.\n"
    "Settings not given keep the values the program starts with.\n"
    "\n";

constexpr std::string_view kExitStatus =
    "\n"
    "Exit status: 0 when the sound is written, 1 when it could not be written,\n"
    "2 for bad input. On failure FILE is left as it was.\n";

std::string OptionHelp(const OptionEntry& entry, const ToneSettings& start) {
  std::string text = "  ";
  text.append(entry.name);
  // Flags have an empty value and an empty accepted text, so both parts are dropped for them.
  if (!entry.value.empty()) {
    text.append(" ").append(entry.value);
  }
  text.append("\n      ").append(entry.meaning).append("\n");
  if (!entry.accepted.empty()) {
    text.append("      accepts: ").append(entry.accepted).append("\n");
  }
  return text.append("      default: ").append(entry.defaultOf(start)).append("\n");
}

}  // namespace

std::string HelpText() {
  // Defaults are printed from fresh start settings, whatever else the command line holds.
  const ToneSettings start = StartToneSettings();
  std::string text(kIntroduction);
  for (const OptionEntry& entry : WavOptionTable()) {
    text += OptionHelp(entry, start);
  }
  return text + std::string(kExitStatus);
}

}  // namespace klangvirke::wav
