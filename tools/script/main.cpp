// klangvirke-script: drives the window headless by a script of user actions
// and prints what it shows.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "klangvirke_version.h"
#include "platform/language.h"
#include "platform/program_texts.h"
#include "platform/quoted.h"
#include "tools/script/action_runner.h"
#include "tools/script/help_text.h"
#include "tools/script/run_script.h"

int main(int argc, char* argv[]) {
  using namespace klangvirke;
  using namespace klangvirke::script;
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::vector<std::string> translated = platform::TranslatedLanguages();
  const platform::LanguageOption language = platform::TakeLanguageOption(args, translated);
  if (language.problem) {
    ReportProblem(std::cerr, *language.problem);
    return kBadScript;
  }
  if (args.size() > 1) {
    ReportProblem(std::cerr, "expected at most one script file; see --help");
    return kBadScript;
  }
  const std::string source = args.empty() ? "-" : args.front();
  if (source == "--help" || source == "-h") {
    std::cout << HelpText(platform::NamedLanguageList(translated)) << std::flush;
    return std::cout ? kScriptDone : kFileProblem;
  }
  if (source == "--version") {
    std::cout << klangvirke::VersionText("klangvirke-script");
    return kScriptDone;
  }
  // The language asked for, else the desktop's.
  const std::unique_ptr<platform::Texts> texts = platform::ProgramTexts(
      language.language.value_or(platform::DesktopLanguage(std::getenv, translated)));
  if (source == "-") {
    return RunScript(std::cin, std::cout, std::cerr, *texts);
  }
  if (source.starts_with("-")) {
    ReportProblem(std::cerr,
                  "unknown option " + klangvirke::platform::Quoted(source) + "; see --help");
    return kBadScript;
  }
  std::error_code error;
  if (std::filesystem::is_directory(source, error)) {
    ReportProblem(std::cerr, "cannot read the script " + klangvirke::platform::Quoted(source) +
                                 ": it is a directory");
    return kFileProblem;
  }
  std::ifstream script(source);
  if (!script) {
    ReportProblem(std::cerr, "cannot read the script " + klangvirke::platform::Quoted(source));
    return kFileProblem;
  }
  return RunScript(script, std::cout, std::cerr, *texts);
}
