// The built klangvirke started as a user starts it from a terminal, with
// no display: what it prints and its exit status.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "klangvirke_version.h"
#include "support/run_program.h"

namespace klangvirke {
namespace {

namespace fs = std::filesystem;

// Runs the program with the given display environment; an empty value
// leaves the variable unset.
class ProgramStart : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
      ::unsetenv(name);
    }
    // The program speaks the desktop's language; these tests read Danish.
    ::setenv("LANGUAGE", "da", 1);
  }
  void TearDown() override {
    fs::remove(outPath_);
    fs::remove(errPath_);
  }

  testing::ProgramRun Run(const std::vector<std::string>& args) {
    return testing::RunProgram(KLANGVIRKE_PROGRAM_PATH, args, {"", outPath_, errPath_});
  }

  std::string stem_ =
      (fs::temp_directory_path() / "klangvirke-start-").string() + std::to_string(::getpid());
  std::string outPath_ = stem_ + ".out";
  std::string errPath_ = stem_ + ".err";
};

TEST_F(ProgramStart, HelpAndVersionNeedNoDisplay) {
  const auto help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: klangvirke ", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");

  const auto version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, VersionText("klangvirke"));
  EXPECT_EQ(version.out.rfind("klangvirke (Klangvirke) " + std::string(kVersion) + "\n", 0), 0u);
  EXPECT_NE(version.out.find("GPLv3+"), std::string::npos);
  EXPECT_EQ(version.err, "");
}

TEST_F(ProgramStart, BadUseIsOneLineAndExitTwo) {
  for (const auto& args :
       {std::vector<std::string>{"--frob"}, std::vector<std::string>{"a", "b"},
        std::vector<std::string>{"--language", "tlh"}, std::vector<std::string>{"--language"}}) {
    const auto run = Run(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.rfind("klangvirke: ", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

// Without a display Qt would print four lines and abort; the program says
// so in one line and exits 1, with a lesson file named or not.
TEST_F(ProgramStart, WithoutADisplayOneLineAndExitOne) {
  const struct {
    const char* display;  // nullptr: not set
    const char* said;
  } cases[] = {
      {nullptr, "hverken DISPLAY eller WAYLAND_DISPLAY er sat"},
      {":4711", "DISPLAY=:4711"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display != nullptr ? c.display : "unset");
    if (c.display != nullptr) {
      ::setenv("DISPLAY", c.display, 1);
    }
    for (const auto& args :
         {std::vector<std::string>{}, std::vector<std::string>{"x.klangvirke"}}) {
      const auto run = Run(args);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, "klangvirke: intet vindue, for ingen skærm kunne åbnes (" +
                             std::string(c.said) + ")\n");
    }
  }
}

// The line is in the program's language.
TEST_F(ProgramStart, WithoutADisplayTheLineIsInTheProgramsLanguage) {
  const auto english = Run({"--language", "en"});
  EXPECT_EQ(english.status, 1);
  EXPECT_EQ(english.err,
            "klangvirke: cannot open a window, since no display could be opened (neither "
            "DISPLAY nor WAYLAND_DISPLAY is set)\n");
  ::setenv("LANGUAGE", "en_GB", 1);
  EXPECT_EQ(Run({}).err, english.err);
}

}  // namespace
}  // namespace klangvirke
