/*
 * Carries a script from its input to an exit status. The reader yields one numbered line at a
 * time, which is either a parse error or an action for the runner; both share the window made for
 * this run. The first failure of either kind goes through FailAt and ends the loop, so later lines
 * are not read.
 */
#include "tools/script/run_script.h"

#include <string>

#include "tools/script/action_runner.h"
#include "tools/script/script_parser.h"
#include "tools/script/scripted_window.h"

namespace klangvirke::script {
namespace {

int FailAt(std::ostream& out, std::ostream& err, int line, int status, const std::string& text) {
  // What the earlier lines wrote comes first.
  out.flush();
  ReportProblem(err, "line " + std::to_string(line) + ": " + text);
  return status;
}

}  // namespace

void ReportProblem(std::ostream& err, const std::string& text) {
  err << "klangvirke-script: " << text << '\n';
  err.flush();
}

int RunScript(std::istream& in, std::ostream& out, std::ostream& err,
              const platform::Texts& texts) {
  ScriptedWindow window(texts);
  ActionRunner runner(window, out);
  ScriptReader reader(in);
  while (const auto line = reader.Next()) {
    if (const auto* bad = std::get_if<LineError>(&line->content)) {
      return FailAt(out, err, line->number, kBadScript, bad->message);
    }
    if (const auto problem = runner.Run(std::get<Action>(line->content))) {
      return FailAt(out, err, line->number, problem->status, problem->message);
    }
  }
  // The reader returns nothing both at the end and on a read failure; bad() tells them apart.
  if (in.bad()) {
    ReportProblem(err, "cannot read the rest of the script");
    return kFileProblem;
  }
  out.flush();
  // Tested after the flush, so that buffered output that cannot be written counts as a failure.
  if (!out) {
    ReportProblem(err, "cannot write to standard output");
    return kFileProblem;
  }
  return kScriptDone;
}

}  // namespace klangvirke::script
