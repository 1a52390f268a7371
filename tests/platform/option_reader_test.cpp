// The command line as GNU programs read it, which all three programs share.
#include "platform/option_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace klangvirke::platform {
namespace {

const OptionSpec kOptions[] = {
    {"--output", 'o', "a file name"},
    {"--verbose", 'v', ""},
    {"--version", 0, ""},
    {"--quiet", 'q', ""},
    {"--rate", 0, "11025, 22050 or 44100"},
};

// What the reader made of args: "--output=a", "operand b", or "!line".
std::vector<std::string> Read(const std::vector<std::string>& args) {
  OptionReader reader(args, kOptions);
  std::vector<std::string> read;
  while (!reader.AtEnd()) {
    const auto next = reader.Next();
    if (!next) {
      read.push_back("!" + reader.Problem());
      break;
    }
    read.push_back(next->option == nullptr
                       ? "operand " + next->value
                       : OptionName(*next->option) +
                             (next->option->TakesValue() ? "=" + next->value : ""));
  }
  return read;
}

TEST(OptionReader, ReadsEveryFormOfAGnuCommandLine) {
  using List = std::vector<std::string>;
  const std::pair<List, List> cases[] = {
      {{"--output=a", "--output", "b", "-o", "c", "-od"},
       {"--output=a", "--output=b", "--output=c", "--output=d"}},
      // A value may begin with a dash or be empty.
      {{"--output", "-", "--output=", "-o", "--rate"},
       {"--output=-", "--output=", "--output=--rate"}},
      // A long name cut short to a beginning only it has.
      {{"--out=a", "--verb", "--q", "--r", "22050"},
       {"--output=a", "--verbose", "--quiet", "--rate=22050"}},
      // Flags grouped, and a group that ends with a value.
      {{"-vq", "-qvoa"}, {"--verbose", "--quiet", "--quiet", "--verbose", "--output=a"}},
      // Operands among the options; "-" is one; after "--" all are.
      {{"a", "-v", "-", "--", "-q", "--output=x"},
       {"operand a", "--verbose", "operand -", "operand -q", "operand --output=x"}},
  };
  for (const auto& [args, read] : cases) {
    EXPECT_EQ(Read(args), read) << ::testing::PrintToString(args);
  }
}

TEST(OptionReader, SaysWhatIsWrongInTheSameWordsForEachKind) {
  using List = std::vector<std::string>;
  const std::pair<List, std::string> cases[] = {
      {{"--frob"}, R"(!unknown option "--frob"; see --help)"},
      {{"--frob=1"}, R"(!unknown option "--frob=1"; see --help)"},
      {{"-x"}, R"(!unknown option "-x"; see --help)"},
      {{"-vx"}, R"(!unknown option "-x"; see --help)"},
      {{"--ver"}, R"(!ambiguous option "--ver", which may be --verbose, --version; see --help)"},
      {{"--v"}, R"(!ambiguous option "--v", which may be --verbose, --version; see --help)"},
      {{"--quiet=1"}, R"(!--quiet: takes no value, got "1")"},
      {{"--rate"}, "!--rate: missing value, expected 11025, 22050 or 44100"},
      {{"-o"}, "!--output: missing value, expected a file name"},
      {{"--outputs=a"}, R"(!unknown option "--outputs=a"; see --help)"},
  };
  for (const auto& [args, line] : cases) {
    EXPECT_EQ(Read(args).back(), line) << ::testing::PrintToString(args);
  }
  // An exact name wins over the longer names it begins.
  const OptionSpec nested[] = {{"--play", 0, ""}, {"--playlist", 0, "a file"}};
  const std::vector<std::string> args = {"--play"};
  OptionReader reader(args, nested);
  const auto read = reader.Next();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->option, &nested[0]);
}

}  // namespace
}  // namespace klangvirke::platform
