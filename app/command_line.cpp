/*
 * Turns the program's arguments into a CommandLine or a one-line error, and writes the help text.
 * The reader hands over one argument at a time, and each is acted on before the next is read, so
 * the order of the arguments decides which error or request wins.
 */
#include "app/command_line.h"

#include "platform/help_layout.h"
#include "platform/language.h"
#include "platform/option_reader.h"
#include "platform/quoted.h"

namespace klangvirke {

using platform::Quoted;

std::variant<CommandLine, CommandLineError> ReadCommandLine(
    const std::vector<std::string>& args, const std::vector<std::string>& available) {
  const std::string languages = platform::LanguagesAccepted(available);
  // The branches below know an option by its address in this table, so the order of the entries
  // must match the indexes 0, 1 and 2 used there.
  const platform::OptionSpec options[] = {
      {"--help", 'h', ""},
      {"--version", 0, ""},
      {"--language", 0, languages},
  };
  CommandLine line;
  platform::OptionReader reader(args, options);
  while (!reader.AtEnd()) {
    const auto read = reader.Next();
    if (!read) {
      return CommandLineError{reader.Problem()};
    }
    // Returns at once, so what follows is not looked at: "--help --bogus" prints the help, while
    // "--bogus --help" is an error.
    if (read->option == &options[0]) {
      line.request = CommandLine::Request::Help;
      return line;
    }
    if (read->option == &options[1]) {
      line.request = CommandLine::Request::Version;
      return line;
    }
    if (read->option == &options[2]) {
      // A repeated --language replaces the earlier one. A name that is not accepted leaves the
      // field empty, which is the error case.
      line.language = platform::NamedLanguage(read->value, available);
      if (!line.language) {
        return CommandLineError{platform::BadValueLine(options[2], languages, read->value)};
      }
      continue;
    }
    // What matches no option is the lesson file. The first is kept so that the message for a
    // second can name both.
    if (line.lessonFile) {
      return CommandLineError{"expected at most one lesson file, got " + Quoted(*line.lessonFile) +
                              " and " + Quoted(read->value) + "; see --help"};
    }
    line.lessonFile = read->value;
  }
  return line;
}

// The descriptions in the hand-written option lines start after 24 characters, so a new line
// should be padded to the same column. The exit statuses are written out here and have to agree
// with the kExit constants in the header.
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
         "A long option takes its value as --option=VALUE or --option VALUE, and may\n"
         "be cut short to any beginning that no other option has.\n"
         "\n"
         "The window needs a graphical display (DISPLAY or WAYLAND_DISPLAY).\n"
         "\n"
         "Exit status: 0 when the window was closed (or the help or version\n"
         "printed), 1 when no display could be opened, 2 for bad use of the\n"
         "command line.\n";
}

}  // namespace klangvirke
