// klangvirke-script: drives the window headless by a script of user actions
// and prints what it shows.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "klangvirke_version.h"
#include "platform/file_output.h"
#include "platform/language.h"
#include "platform/option_reader.h"
#include "platform/program_texts.h"
#include "platform/quoted.h"
#include "tools/script/action_runner.h"
#include "tools/script/help_text.h"
#include "tools/script/run_script.h"

namespace {

using namespace klangvirke;

// Why the script could not be opened, as a part of a line: "no such file
// or directory".
std::string Reason(int error) {
  // Only a first letter A to Z is lowered, by its distance from 'A', because the text follows a
  // colon in the middle of a line.
  std::string reason = std::strerror(error);
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') {
    reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
  }
  return reason;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace klangvirke::script;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::vector<std::string> translated = platform::TranslatedLanguages();
  const std::string languages = platform::LanguagesAccepted(translated);
  // The loop below tells the options apart by their address in this table, so the order here and
  // the indexes there must change together.
  const platform::OptionSpec options[] = {
      {"--help", 'h', ""},
      {"--version", 0, ""},
      {"--language", 0, languages},
  };
  std::optional<std::string> language;
  std::optional<std::string> source;
  platform::OptionReader reader(args, options);
  while (!reader.AtEnd()) {
    const auto read = reader.Next();
    if (!read) {
      ReportProblem(std::cerr, reader.Problem());
      return kBadScript;
    }
    if (read->option == &options[0]) {
      // Returns at once, so arguments after --help are not looked at, while a problem in an
      // earlier one has already ended the run.
      return platform::PrintInformation("klangvirke-script",
                                        HelpText(platform::NamedLanguageList(translated)));
    }
    if (read->option == &options[1]) {
      return platform::PrintInformation("klangvirke-script", VersionText("klangvirke-script"));
    }
    if (read->option == &options[2]) {
      // A later --language replaces an earlier one.
      language = platform::NamedLanguage(read->value, translated);
      if (!language) {
        ReportProblem(std::cerr, platform::BadValueLine(options[2], languages, read->value));
        return kBadScript;
      }
    } else if (source) {
      ReportProblem(std::cerr, "expected at most one script file, got " +
                                   platform::Quoted(*source) + " and " +
                                   platform::Quoted(read->value) + "; see --help");
      return kBadScript;
    } else {
      // Whatever matches none of the table's options ends up here as the script's name, so a new
      // option needs its own branch before the check of source.
      source = read->value;
    }
  }
  // The language asked for, else the desktop's.
  const std::unique_ptr<platform::Texts> texts =
      platform::ProgramTexts(language.value_or(platform::DesktopLanguage(std::getenv, translated)));
  // With no name, or with "-", the script comes from standard input.
  if (!source || *source == "-") {
    return RunScript(std::cin, std::cout, std::cerr, *texts);
  }
  std::error_code error;
  // Checked apart because opening a directory for reading can succeed and fail only at the first
  // read. The overload with error does not throw; if the check itself fails it gives false, and
  // the open below reports the reason.
  if (std::filesystem::is_directory(*source, error)) {
    ReportProblem(std::cerr,
                  "cannot read the script " + platform::Quoted(*source) + ": it is a directory");
    return kFileProblem;
  }
  // The stream tells only that it failed, so the reason is taken from errno, cleared here lest an
  // older error be reported. If the open leaves it at 0, EIO stands in.
  errno = 0;
  std::ifstream script(*source);
  if (!script) {
    const int reason = errno != 0 ? errno : EIO;
    ReportProblem(std::cerr,
                  "cannot read the script " + platform::Quoted(*source) + ": " + Reason(reason));
    return kFileProblem;
  }
  return RunScript(script, std::cout, std::cerr, *texts);
}
