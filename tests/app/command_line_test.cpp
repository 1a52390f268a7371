// The command line of klangvirke, read before Qt starts.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace klangvirke {
namespace {

using Request = CommandLine::Request;

// The languages handed to the reader besides Danish: "da" is accepted and listed in the errors
// below although it is not named here.
const std::vector<std::string> kEnglish = {"en"};

// One command line and what reading it must give. An empty optional means that no file or no
// language was named; language has a default so that rows without one can leave it out.
struct GoodCase {
  std::vector<std::string> args;
  Request request;
  std::optional<std::string> lessonFile;
  std::optional<std::string> language = std::nullopt;
};

// The order of the words does not tie a file to a place: it may stand before or after --language.
// The "C" locale stands for Danish, and a locale such as en_GB.UTF-8 is cut down to its language.
TEST(ReadCommandLine, AcceptsTheOptionsAndOneLessonFile) {
  const GoodCase cases[] = {
      {{}, Request::Run, std::nullopt},
      {{"lektion.klangvirke"}, Request::Run, "lektion.klangvirke"},
      {{"--help"}, Request::Help, std::nullopt},
      {{"-h"}, Request::Help, std::nullopt},
      {{"--version"}, Request::Version, std::nullopt},
      // --help and --version end the reading: nothing after them counts.
      {{"--help", "--frob", "a", "b"}, Request::Help, std::nullopt},
      {{"--version", "a", "b"}, Request::Version, std::nullopt},
      // After "--" a name that looks like an option is a file.
      {{"--", "--help"}, Request::Run, "--help"},
      {{"--", "-x"}, Request::Run, "-x"},
      // A lone "-" is a file name, as for most programs.
      {{"-"}, Request::Run, "-"},
      // --language with its value after a space or an "=", a name cut short
      // to a beginning only it has, a locale name for a language.
      {{"--language", "en", "a"}, Request::Run, "a", "en"},
      {{"a", "--language=da"}, Request::Run, "a", "da"},
      {{"--lang=en"}, Request::Run, std::nullopt, "en"},
      {{"--l", "en"}, Request::Run, std::nullopt, "en"},
      {{"--language=en_GB.UTF-8"}, Request::Run, std::nullopt, "en"},
      {{"--language", "C"}, Request::Run, std::nullopt, "da"},
      {{"--language", "en", "--", "--language=x"}, Request::Run, "--language=x", "en"},
      {{"--he"}, Request::Help, std::nullopt},
      {{"--vers"}, Request::Version, std::nullopt},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const auto read = ReadCommandLine(c.args, kEnglish);
    // The message is evaluated only when the check fails, so std::get finds the error there and
    // does not throw. A failure also ends the test before the std::get calls below ask for a
    // CommandLine that is not held.
    ASSERT_TRUE(std::holds_alternative<CommandLine>(read)) << std::get<CommandLineError>(read).line;
    EXPECT_EQ(std::get<CommandLine>(read).request, c.request);
    EXPECT_EQ(std::get<CommandLine>(read).lessonFile, c.lessonFile);
    EXPECT_EQ(std::get<CommandLine>(read).language, c.language);
  }
}

// A missing value and an empty one are told apart: "--language" alone lacks a value, while
// "--language=" has the value "". Shortening works one way only, so "--languages" is unknown
// although "--lang" is accepted. Of the joined letters "-xh" the error names just the first
// unknown one, "-x".
TEST(ReadCommandLine, NamesWhatIsWrongInOneLine) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"-x"}, R"(unknown option "-x"; see --help)"},
      {{"--frob=1"}, R"(unknown option "--frob=1"; see --help)"},
      {{"--help=1"}, R"(--help: takes no value, got "1")"},
      {{"--language", "de"}, R"(--language: expected one of da, en, got "de")"},
      {{"--language="}, R"(--language: expected one of da, en, got "")"},
      {{"--language"}, "--language: missing value, expected one of da, en"},
      {{"--languages", "en"}, R"(unknown option "--languages"; see --help)"},
      {{"-xh"}, R"(unknown option "-x"; see --help)"},
      {{"a", "--frob"}, R"(unknown option "--frob"; see --help)"},
      {{"a", "b"}, R"(expected at most one lesson file, got "a" and "b"; see --help)"},
      {{"--", "a", "b"}, R"(expected at most one lesson file, got "a" and "b"; see --help)"},
  };
  for (const auto& [args, line] : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const auto read = ReadCommandLine(args, kEnglish);
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(read));
    // The whole line is compared, so a change to the wording or to the order of the listed
    // languages must be made in the table too.
    EXPECT_EQ(std::get<CommandLineError>(read).line, line);
  }
}

// The list of languages comes in as ready text; the help has to place it, wrapping where needed,
// without losing any of it.
TEST(ProgramHelpText, NamesEveryOptionAndTheExitStatuses) {
  const std::string help = ProgramHelpText("da (Danish), en (English), pt_BR (Portuguese, Brazil)");
  EXPECT_EQ(help.rfind("Usage: klangvirke [OPTION]... [FILE]\n", 0), 0u);
  // The help's words with one space between any two.
  std::string words;
  // A line break may fall inside a phrase looked for below, so each run of spaces and newlines
  // becomes one space: "Exit\n  status" turns into "Exit status". Blanks before the first word are
  // dropped.
  for (const char c : help) {
    if (c != ' ' && c != '\n') {
      words += c;
    } else if (!words.empty() && words.back() != ' ') {
      words += ' ';
    }
  }
  for (const char* part :
       {"--help", "--version", "--language=LANGUAGE", "--", "FILE", "Exit status: 0", "1 when",
        "2 for", "da (Danish), en (English), pt_BR (Portuguese, Brazil)"}) {
    EXPECT_NE(words.find(part), std::string::npos) << part;
  }
  // A long list of languages wraps within 80 columns.
  const std::string many = ProgramHelpText(
      "da (Danish), de (German), en (English), fr (French), it (Italian), nb (Norwegian Bokmal), "
      "pt_BR (Portuguese, Brazil), sv (Swedish)");
  // Walks from newline to newline: for "ab\ncd\n" it measures 0 to 2, then 3 to 5, leaving the
  // newline itself out of the length. Lengths are in bytes, which equal columns as long as the
  // text is plain ASCII, as the names given here are.
  for (std::size_t from = 0, end = 0; (end = many.find('\n', from)) != std::string::npos;
       from = end + 1) {
    EXPECT_LE(end - from, 80u) << many.substr(from, end - from);
  }
  // The last language of the list must still be there after the wrapping.
  EXPECT_NE(many.find("sv (Swedish)"), std::string::npos) << many;
}

}  // namespace
}  // namespace klangvirke
