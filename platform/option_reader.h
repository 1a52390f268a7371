// The command line as GNU programs read it, one convention for all three
// programs: long options as --name=VALUE or --name VALUE, short ones as
// -x VALUE or -xVALUE (flags may be grouped, -qv), a long option's name cut
// short to any beginning only it has (--lang for --language), "--" ending
// the options, and "-" an operand. Every problem is one line in the same
// words for the same kind, without the program's name in front.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace klangvirke::platform {

struct OptionSpec {
  std::string_view name;  // "--rate"; empty for an option with a short name only
  char shortName = 0;     // 'o' for -o; 0 for none
  // What a value must be, for the line when it is missing ("expected ...");
  // empty for a flag, which takes none.
  std::string_view accepted;
  bool TakesValue() const { return !accepted.empty(); }
};

struct ReadArgument {
  const OptionSpec* option = nullptr;  // nullptr for an operand
  std::string value;                   // the option's value, or the operand
};

class OptionReader {
 public:
  OptionReader(std::span<const std::string> args, std::span<const OptionSpec> options);

  bool AtEnd() const { return at_ >= args_.size() && pendingShort_.empty(); }

  // The next option or operand; nullopt and Problem() once one is wrong.
  std::optional<ReadArgument> Next();
  const std::string& Problem() const { return problem_; }

 private:
  std::optional<ReadArgument> Long(const std::string& argument);
  std::optional<ReadArgument> Short();
  std::optional<ReadArgument> Fail(std::string line);

  std::span<const std::string> args_;
  std::span<const OptionSpec> options_;
  std::size_t at_ = 0;
  bool optionsEnded_ = false;
  std::string pendingShort_;  // the letters still to read of a group (-qv)
  std::string problem_;
};

// How an option is named in a line: its long name, else "-x".
std::string OptionName(const OptionSpec& option);

// The lines of each kind of problem, the same in every program.
std::string UnknownOptionLine(std::string_view spelled);
std::string MissingValueLine(const OptionSpec& option);
std::string BadValueLine(const OptionSpec& option, std::string_view accepted,
                         std::string_view value);

}  // namespace klangvirke::platform
