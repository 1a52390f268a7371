// klangvirke-script: drives the window headless by a script of user actions
// and prints what it shows.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "klangvirke_version.h"
#include "platform/quoted.h"
#include "tools/script/action_runner.h"
#include "tools/script/help_text.h"
#include "tools/script/run_script.h"

int main(int argc, char* argv[]) {
  using namespace klangvirke::script;
  if (argc > 2) {
    ReportProblem(std::cerr, "expected at most one script file; see --help");
    return kBadScript;
  }
  const std::string source = argc == 2 ? argv[1] : "-";
  if (source == "--help" || source == "-h") {
    std::cout << HelpText() << std::flush;
    return std::cout ? kScriptDone : kFileProblem;
  }
  if (source == "--version") {
    std::cout << klangvirke::VersionText("klangvirke-script");
    return kScriptDone;
  }
  if (source == "-") {
    return RunScript(std::cin, std::cout, std::cerr);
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
  return RunScript(script, std::cout, std::cerr);
}
