/*
 * Builds the --help text when it is asked for: a fixed introduction, one block for each entry of
 * the option table in the table's order, and the exit statuses. Each entry is asked for its
 * default with the same StartToneSettings() value, so the defaults shown follow the engine's
 * starting settings and are not written a second time here. Where lines break is left to the
 * platform's help layout.
 */
#include "tools/wav/help_text.h"

#include "engine/tone_settings.h"
#include "platform/help_layout.h"
#include "tools/wav/option_table.h"

namespace klangvirke::wav {
namespace {

constexpr std::string_view kIntroduction =
    "Usage: klangvirke-wav [OPTION]... -o FILE\n"
    "  or:  klangvirke-wav --analyse=FILE\n"
    "  or:  klangvirke-wav --list-presets\n"
    "Writes the sound that the LYD button plays for the given settings to FILE.\n"
    "Settings not given keep the values the program starts with.\n"
    "\n"
    "A long option takes its value as --option=VALUE or --option VALUE, and may\n"
    "be cut short to any beginning that no other option has (--vol for --volume);\n"
    "-o takes FILE as -o FILE or -oFILE.\n"
    "\n"
    "Options:\n";

constexpr std::string_view kExitStatus =
    "\n"
    "Exit status: 0 when the sound is written (or the help, version or presets\n"
    "printed), 1 when it could not be written, 2 for bad input. On failure FILE\n"
    "is left as it was.\n";

// A text as one paragraph, whatever line breaks it was written with.
std::string OneLine(std::string_view text) {
  // A line break becomes one space and the spaces indenting the next line are skipped, so "and\n
  // smaller" turns into "and smaller". Spaces elsewhere stay as written.
  std::string line;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n') {
      line += ' ';
      while (at + 1 < text.size() && text[at + 1] == ' ') {
        ++at;
      }
    } else {
      line += text[at];
    }
  }
  return line;
}

std::string OptionHelp(const OptionEntry& entry, const ToneSettings& start) {
  std::string option;
  if (entry.shortName != 0) {
    option.append("-").append(1, entry.shortName).append(", ");
  }
  option.append(entry.name);
  if (!entry.value.empty()) {
    option.append("=").append(entry.value);
  }
  const std::string indent(platform::kHelpColumn, ' ');
  std::string text = platform::OptionLine(option, OneLine(entry.meaning));
  // A flag has no accepted values and so gets no "accepts:" line, but the default below is printed
  // for flags too, as "off".
  if (!entry.accepted.empty()) {
    text += platform::Wrapped("accepts: " + OneLine(entry.accepted), indent, platform::kHelpColumn);
  }
  return text +
         platform::Wrapped("default: " + entry.defaultOf(start), indent, platform::kHelpColumn);
}

}  // namespace

std::string HelpText() {
  const ToneSettings start = StartToneSettings();
  std::string text(kIntroduction);
  for (const OptionEntry& entry : WavOptionTable()) {
    text += OptionHelp(entry, start);
  }
  return text + std::string(kExitStatus);
}

}  // namespace klangvirke::wav
