// Feeds arbitrary bytes to klangvirke-script's parser as a whole script and
// checks what it makes of every line: each line is blank, one action or one
// error with a message; blanks before a line change nothing; the reader
// hands out exactly the lines that are not blank, in order, numbered from
// 1; and the numbers an action holds are within their ranges.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "tools/script/script_parser.h"

namespace {

using namespace klangvirke::script;

void Require(bool holds, const char* what, std::string_view line) {
  if (!holds) {
    std::fprintf(stderr, "script parser: %s for a line of %zu bytes\n", what, line.size());
    std::abort();
  }
}

bool SameParse(const ParsedLine& a, const ParsedLine& b) {
  if (a.index() != b.index()) {
    return false;
  }
  if (const auto* action = std::get_if<Action>(&a)) {
    return *action == std::get<Action>(b);
  }
  if (const auto* error = std::get_if<LineError>(&a)) {
    return error->message == std::get<LineError>(b).message;
  }
  return true;
}

void CheckAction(const Action& action, std::string_view line) {
  if (const auto* wait = std::get_if<WaitAction>(&action)) {
    Require(wait->ms >= 0, "a wait is negative", line);
  }
  if (const auto* pixels = std::get_if<DumpPixelsAction>(&action)) {
    Require(pixels->width >= 1 && pixels->height >= 1, "a pixel dump is empty", line);
  }
}

void CheckLine(std::string_view line) {
  const ParsedLine parsed = ParseScriptLine(line);
  if (const auto* error = std::get_if<LineError>(&parsed)) {
    Require(!error->message.empty(), "an error says nothing", line);
  }
  if (const auto* action = std::get_if<Action>(&parsed)) {
    CheckAction(*action, line);
  }
  const std::string indented = " \t" + std::string(line);
  Require(SameParse(parsed, ParseScriptLine(indented)), "leading blanks changed a line", line);
}

// The lines of the script as the reader sees them: split at '\n', a final
// '\r' dropped, no line after a last '\n'.
void CheckScript(std::string_view script) {
  std::istringstream in{std::string(script)};
  ScriptReader reader(in);
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < script.size()) {
    std::size_t end = script.find('\n', start);
    if (end == std::string_view::npos) {
      end = script.size();
    }
    std::string_view line = script.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    CheckLine(line);
    const ParsedLine parsed = ParseScriptLine(line);
    if (std::holds_alternative<BlankLine>(parsed)) {
      continue;
    }
    const auto next = reader.Next();
    Require(next.has_value(), "the reader ended early", line);
    Require(next->number == lineNumber, "the reader numbered a line wrongly", line);
    const ParsedLine handed =
        std::visit([](const auto& c) -> ParsedLine { return c; }, next->content);
    Require(SameParse(parsed, handed), "the reader and the line parser differ", line);
  }
  Require(!reader.Next().has_value(), "the reader handed out a line too many", script);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  CheckScript(script);
  return 0;
}
