#include "app/command_line.h"

#include "platform/help_layout.h"
#include "platform/quoted.h"

namespace klangvirke {
namespace {

using platform::Quoted;

CommandLineError Problem(const std::string& what) {
  return {what + "; see --help"};
}

}  // namespace

std::variant<CommandLine, CommandLineError> ReadCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (!optionsEnded && (arg == "--help" || arg == "-h")) {
      line.request = CommandLine::Request::Help;
      return line;
    }
    if (!optionsEnded && arg == "--version") {
      line.request = CommandLine::Request::Version;
      return line;
    }
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
      return Problem("unknown option " + Quoted(arg));
    }
    if (line.lessonFile) {
      return Problem("expected at most one lesson file, got " + Quoted(*line.lessonFile) + " and " +
                     Quoted(arg));
    }
    line.lessonFile = arg;
  }
  return line;
}

std::string ProgramHelpText(const std::string& languages) {
  return "Usage: klangvirke [OPTION]... [FILE]\n"
         "Shows, in Danish or English, what a musical tone is made of: set a tone's\n"
         "frequency, the strengths of its first twelve partials, its volume envelope\n"
         "and its vibrato, combine up to four tones and listen to the result.\n"
         "With FILE, the window opens with the lesson saved in FILE.\n"
         "\n"
         "Options:\n"
         "  -h, --help            print this help and exit\n"
         "  --version             print the version and licence and exit\n" +
         platform::OptionLine("--language=LANGUAGE",
                              "speak LANGUAGE, one of " + languages +
                                  "; without it the desktop's language (LANGUAGE, LC_ALL, "
                                  "LC_MESSAGES, LANG), English for a language without a "
                                  "translation, Danish for C, POSIX or none") +
         "  --                    every argument after it is a file name\n"
         "\n"
         "The window needs a graphical display (DISPLAY or WAYLAND_DISPLAY).\n"
         "\n"
         "Exit status: 0 when the window was closed (or the help or version\n"
         "printed), 1 when no display could be opened, 2 for bad use of the\n"
         "command line.\n";
}

}  // namespace klangvirke
