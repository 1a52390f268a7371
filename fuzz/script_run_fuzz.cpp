// Runs arbitrary bytes as a whole script on the real window, headless, as
// klangvirke-script does, and checks what comes out: every line of standard
// output is one JSON object, standard error holds at most one line, the
// exit status is one of the three the tool has, and no line of output or
// error carries a raw control character. The files a script names (open,
// save, dump sounds) are turned into two names in a scratch folder of the
// run, so that the fuzzer writes nowhere else and not without end; the
// folder goes when the run ends.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/script/action_runner.h"
#include "tools/script/run_script.h"

namespace {

using namespace klangvirke::script;

void Require(bool holds, const char* what, std::string_view script) {
  if (!holds) {
    std::fprintf(stderr, "script run: %s for a script of %zu bytes\n", what, script.size());
    std::abort();
  }
}

const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/klangvirke-script-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    return pattern;
  }();
  // Registered after the folder's name, so that it runs before the name
  // goes; libFuzzer ends by exit(), which runs it.
  static const bool removedAtExit =
      std::atexit([] { std::filesystem::remove_all(ScratchFolder()); }) == 0;
  static_cast<void>(removedAtExit);
  return folder;
}

// The line with the file it names, if any, turned into one of two names in
// the scratch folder.
std::string InScratch(std::string_view line) {
  const auto start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) {
    return std::string(line);
  }
  const std::string_view text = line.substr(start);
  for (const std::string_view verb : {"open ", "save ", "dump sounds "}) {
    if (text.starts_with(verb)) {
      const char name = text.size() % 2 == 0 ? 'a' : 'b';
      return std::string(verb) + ScratchFolder() + "/" + name;
    }
  }
  return std::string(line);
}

std::string Sandboxed(std::string_view script) {
  std::string out;
  while (!script.empty()) {
    const auto end = script.find('\n');
    out += InScratch(script.substr(0, end));
    if (end == std::string_view::npos) {
      break;
    }
    out += '\n';
    script.remove_prefix(end + 1);
  }
  return out;
}

bool HasControlCharacter(std::string_view line) {
  for (const char c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script = Sandboxed({reinterpret_cast<const char*>(data), size});
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunScript(in, out, err);
  Require(status == kScriptDone || status == kFileProblem || status == kBadScript,
          "an exit status the tool does not have", script);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    Require(line.starts_with('{') && line.ends_with('}'), "a dump is not one JSON object", script);
    Require(!HasControlCharacter(line), "a dump holds a raw control character", script);
  }
  const std::string problem = err.str();
  Require(problem.empty() == (status == kScriptDone), "an error without a message, or the reverse",
          script);
  if (!problem.empty()) {
    Require(problem.find('\n') == problem.size() - 1, "an error runs over two lines", script);
    Require(!HasControlCharacter(problem.substr(0, problem.size() - 1)),
            "an error holds a raw control character", script);
  }
  return 0;
}
