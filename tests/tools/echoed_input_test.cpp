// Every message of the three programs that shows what the user gave (an
// argument, a file name, a word of a script, a key of a lesson) shows it
// quoted: the message stays one line, and no byte of it can drive the
// terminal. Each case gives the programs the same hostile text, with a line
// break, a terminal escape, a carriage return, DEL, a C1 control, a byte
// that is not UTF-8, a quote and a backslash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/param_names.h"
#include "support/run_program.h"

namespace klangvirke {
namespace {

namespace fs = std::filesystem;

// Scripts hold no line break inside a line; everything else is the same.
const std::string kWordHostile = "x\x1b[31m\ry\x7f\xC2\x9B\xFF\"\\";
const std::string kHostile = "a\n" + kWordHostile;
const std::string kWordQuoted = R"(x\x1b[31m\x0dy\x7f\xc2\x9b\xff\"\\)";
const std::string kQuoted = R"(a\x0a)" + kWordQuoted;

enum class Program { Window, Wav, Script };

struct Echo {
  const char* what;
  Program program;
  std::vector<std::string> args;  // "@" stands for the test's directory + "/"
  std::string script;             // standard input, for the script tool
  int status;
  std::string shown;  // must stand in the message, in double quotes
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const Echo& c, std::ostream* os) {
  *os << c.what;
}

const char* PathOf(Program program) {
  switch (program) {
    case Program::Window:
      return KLANGVIRKE_PROGRAM_PATH;
    case Program::Wav:
      return KLANGVIRKE_WAV_PATH;
    case Program::Script:
      return KLANGVIRKE_SCRIPT_PATH;
  }
  return "";
}

// Where text has a control character (C0, DEL, C1) or a byte that is not
// part of valid UTF-8; npos when it has none.
std::size_t UnsafeByteAt(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = [&](std::size_t i) {
      return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    const unsigned lead = byte(at);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    bool valid =
        length > 0 && lead >= 0x20 && lead != 0x7f && !(lead == 0xC2 && byte(at + 1) < 0xA0);
    for (std::size_t i = 1; i < length; ++i) {
      valid = valid && (byte(at + i) & 0xC0) == 0x80;
    }
    if (!valid) {
      return at;
    }
    at += length;
  }
  return std::string_view::npos;
}

// A lesson file whose key is the hostile text, twice.
const std::string kTwiceKeyLesson = R"({"format": "klangvirke", "version": 1, )"
                                    R"("a\nx\u001b[31m": 1, "a\nx\u001b[31m": 2})";

class EchoedInput : public ::testing::TestWithParam<Echo> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "klangvirke-echo-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::ofstream(dir_ / "twice.klangvirke") << kTwiceKeyLesson;
    std::ofstream(dir_ / "script") << GetParam().script;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string InDirectory(const std::string& text) const {
    return text.starts_with("@") ? dir_.string() + "/" + text.substr(1) : text;
  }
  std::vector<std::string> Args() const {
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args) {
      arg = InDirectory(arg);
    }
    return args;
  }

  fs::path dir_;
};

TEST_P(EchoedInput, IsQuotedOnOneLine) {
  const Echo& echo = GetParam();
  // No display: the window's errors all come before it would need one.
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  const auto run = klangvirke::testing::RunProgram(
      PathOf(echo.program), Args(),
      {(dir_ / "script").string(), (dir_ / "out").string(), (dir_ / "err").string()});
  EXPECT_EQ(run.status, echo.status) << run.err;
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_EQ(UnsafeByteAt(std::string_view(run.err).substr(0, run.err.size() - 1)),
            std::string::npos)
      << run.err;
  const std::string shown = InDirectory(echo.shown);
  EXPECT_NE(run.err.find(std::string(1, '"').append(shown).append(1, '"')), std::string::npos)
      << run.err;
}

// The window's lesson at start and the script tool's open and save show
// their messages in a message box (the script tool's dump messages), with
// the same quoting; lesson/lesson_file_test.cpp covers those.
INSTANTIATE_TEST_SUITE_P(
    Messages, EchoedInput,
    ::testing::Values(
        Echo{"window unknown option", Program::Window, {"--" + kHostile}, "", 2, "--" + kQuoted},
        Echo{"window two files", Program::Window, {"a", kHostile}, "", 2, kQuoted},
        Echo{"window two files after --", Program::Window, {"--", kHostile, "b"}, "", 2, kQuoted},
        Echo{"window language", Program::Window, {"--language", kHostile}, "", 2, kQuoted},
        Echo{"window language=", Program::Window, {"--language=" + kHostile}, "", 2, kQuoted},
        Echo{
            "window flag with a value", Program::Window, {"--version=" + kHostile}, "", 2, kQuoted},
        Echo{"wav flag with a value",
             Program::Wav,
             {"--play=" + kHostile, "-o", "@x.wav"},
             "",
             2,
             kQuoted},
        Echo{
            "wav language", Program::Wav, {"--language", kHostile, "-o", "@x.wav"}, "", 2, kQuoted},
        Echo{"script flag with a value", Program::Script, {"--help=" + kHostile}, "", 2, kQuoted},
        Echo{"wav unknown option", Program::Wav, {"--" + kHostile}, "", 2, "--" + kQuoted},
        Echo{"wav bad value", Program::Wav, {"--rate", kHostile, "-o", "@x.wav"}, "", 2, kQuoted},
        Echo{"wav preset", Program::Wav, {"--preset", kHostile, "-o", "@x.wav"}, "", 2, kQuoted},
        Echo{"wav missing lesson",
             Program::Wav,
             {"--settings", "@" + kHostile, "-o", "@x.wav"},
             "",
             2,
             "@" + kQuoted},
        Echo{"wav lesson key twice",
             Program::Wav,
             {"--settings", "@twice.klangvirke", "-o", "@x.wav"},
             "",
             2,
             R"(a\x0ax\x1b[31m)"},
        Echo{"wav output", Program::Wav, {"-o", "@" + kHostile + "/x.wav"}, "", 1, "@" + kQuoted},
        Echo{"script language", Program::Script, {"--language", kHostile}, "", 2, kQuoted},
        Echo{"script unknown option", Program::Script, {"--" + kHostile}, "", 2, "--" + kQuoted},
        Echo{"script missing script", Program::Script, {"@" + kHostile}, "", 1, "@" + kQuoted},
        Echo{"script unknown action", Program::Script, {}, kWordHostile + "\n", 2, kWordQuoted},
        Echo{
            "script unknown control", Program::Script, {}, "click " + kWordHostile, 2, kWordQuoted},
        Echo{"script unknown key", Program::Script, {}, "key " + kWordHostile, 2, kWordQuoted},
        Echo{"script bad number", Program::Script, {}, "wait " + kWordHostile, 2, kWordQuoted},
        Echo{"script word too many",
             Program::Script,
             {},
             "dump focus " + kWordHostile,
             2,
             kWordQuoted},
        Echo{"script sound folder",
             Program::Script,
             {},
             "click Button1\nwait 3000\ndump sounds /dev/null/" + kWordHostile,
             1,
             "/dev/null/" + kWordQuoted}),
    [](const ::testing::TestParamInfo<Echo>& echo) {
      return CaseName(echo.param.what, echo.index);
    });

}  // namespace
}  // namespace klangvirke
