// The three programs keep one GNU-style convention: -h and --help, a long
// option cut short, one wording and exit status for each kind of bad use,
// and a help or version text that cannot be written is an error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace klangvirke {
namespace {

namespace fs = std::filesystem;

struct Program {
  const char* name;
  const char* path;
};

const Program kPrograms[] = {
    {"klangvirke", KLANGVIRKE_PROGRAM_PATH},
    {"klangvirke-wav", KLANGVIRKE_WAV_PATH},
    {"klangvirke-script", KLANGVIRKE_SCRIPT_PATH},
};

class Conventions : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "klangvirke-conventions-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // No display: klangvirke must not get as far as opening a window.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("LANGUAGE", "en", 1);
  }
  void TearDown() override { fs::remove_all(root_); }

  testing::ProgramRun Run(const Program& program, const std::vector<std::string>& args,
                          const std::string& out = "") {
    return testing::RunProgram(
        program.path, args,
        {"", out.empty() ? (root_ / "out").string() : out, (root_ / "err").string(), out.empty()});
  }

  fs::path root_;
};

TEST_F(Conventions, HelpAndVersionAreTheSameOptionsEverywhere) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const auto help = Run(program, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind(std::string("Usage: ") + program.name + " [OPTION]...", 0), 0u)
        << help.out;
    EXPECT_NE(help.out.find("\nOptions:\n"), std::string::npos);
    EXPECT_EQ(Run(program, {"-h"}).out, help.out);
    EXPECT_EQ(Run(program, {"--he"}).out, help.out) << "a long option cut short";
    const auto version = Run(program, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind(std::string(program.name) + " (Klangvirke) ", 0), 0u);
    EXPECT_EQ(Run(program, {"--vers"}).out, version.out);
    // No bug address or home page the project does not have.
    EXPECT_EQ(help.out.find("Report bugs"), std::string::npos);
    EXPECT_EQ(help.out.find("home page"), std::string::npos);
  }
}

// As GNU programs do, a help or version text that cannot be written (a
// full disk) is an error: status 1 and a line saying why.
TEST_F(Conventions, AHelpThatCannotBeWrittenExitsWithOne) {
  for (const Program& program : kPrograms) {
    for (const char* option : {"--help", "--version"}) {
      SCOPED_TRACE(std::string(program.name) + " " + option);
      const auto run = Run(program, {option}, "/dev/full");
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, std::string(program.name) +
                             ": cannot write to standard output: No space left on device\n");
    }
  }
}

// One wording and status 2 for each kind of bad use, in every program.
TEST_F(Conventions, EachKindOfBadUseReadsTheSameEverywhere) {
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  const Case cases[] = {
      {{"--frobnicate"}, R"(unknown option "--frobnicate"; see --help)"},
      {{"--frob=1"}, R"(unknown option "--frob=1"; see --help)"},
      {{"-Z"}, R"(unknown option "-Z"; see --help)"},
      {{"--help=yes"}, R"(--help: takes no value, got "yes")"},
      {{"--language"}, "--language: missing value, expected one of da, en"},
      {{"--language=tlh"}, R"(--language: expected one of da, en, got "tlh")"},
      {{"--lang", "tlh"}, R"(--language: expected one of da, en, got "tlh")"},
  };
  for (const Program& program : kPrograms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(program.name) + " " + ::testing::PrintToString(c.args));
      const auto run = Run(program, c.args);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.err, std::string(program.name) + ": " + c.line + "\n");
      EXPECT_EQ(run.out, "");
    }
  }
}

}  // namespace
}  // namespace klangvirke
