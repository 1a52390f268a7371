// Reads a script: one action a line, blank lines and lines whose first
// non-blank character is '#' left out.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "tools/script/script_action.h"

namespace klangvirke::script {

struct BlankLine {};
struct LineError {
  std::string message;
};
using ParsedLine = std::variant<BlankLine, Action, LineError>;

// One line without its line break.
ParsedLine ParseScriptLine(std::string_view line);

struct NumberedLine {
  int number = 0;  // counting from 1
  std::variant<Action, LineError> content;
};

// Hands out the script's actions and bad lines one at a time, so each line
// runs before the next is read.
class ScriptReader {
 public:
  explicit ScriptReader(std::istream& in) : in_(in) {}
  // The next line that is not blank; nothing at the end of the script.
  std::optional<NumberedLine> Next();

 private:
  std::istream& in_;
  int lineNumber_ = 0;
};

}  // namespace klangvirke::script
