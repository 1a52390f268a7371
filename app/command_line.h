// The command line of klangvirke: klangvirke [OPTION]... [FILE].
// Read before Qt starts, so that --help and --version need no display.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace klangvirke {

struct CommandLine {
  enum class Request { Run, Help, Version };
  Request request = Request::Run;
  std::optional<std::string> lessonFile;  // FILE, to be opened at start
  std::optional<std::string> language;    // the language --language names
};

// One line saying what is wrong, without the program's name in front.
struct CommandLineError {
  std::string line;
};

// Exit statuses of klangvirke.
inline constexpr int kExitDone = 0;
inline constexpr int kExitNoDisplay = 1;
inline constexpr int kExitBadUse = 2;

// Reads args (argv without the program's name) left to right, as GNU
// programs do (platform/option_reader.h); --help and --version end the
// reading. After "--" every argument is a file name. --language takes a
// language of available or Danish.
std::variant<CommandLine, CommandLineError> ReadCommandLine(
    const std::vector<std::string>& args, const std::vector<std::string>& available);

// What klangvirke --help prints; languages lists the languages there are,
// "da (Danish), en (English)".
std::string ProgramHelpText(const std::string& languages);

}  // namespace klangvirke
