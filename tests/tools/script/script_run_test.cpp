// Runs the built klangvirke-script on small scripts and reads what it
// prints and writes.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "klangvirke_version.h"
#include "support/run_program.h"

namespace klangvirke::script {
namespace {

namespace fs = std::filesystem;

using klangvirke::testing::Lines;
using klangvirke::testing::ReadAll;
using RunResult = klangvirke::testing::ProgramRun;

// The integers of the list that follows "key": [ or "key": [[ in a line.
std::vector<int> ListAfter(const std::string& line, const std::string& key) {
  // The key must be followed by one space and a bracket, just as the dumps write it. An absent key
  // gives an empty list, so callers check the size before they index.
  const auto at = line.find("\"" + key + "\": [");
  if (at == std::string::npos) {
    return {};
  }
  // key.size() + 4 covers the two quotes, the colon and the space, so the search begins on the
  // first bracket and passes over one or two of them. The cut ends at the first closing bracket,
  // so of a nested list only the first row is read: [[1, 2], [3, 4]] gives 1 and 2.
  auto from = line.find_first_not_of('[', at + key.size() + 4);
  std::istringstream in(line.substr(from, line.find(']', from) - from));
  std::vector<int> values;
  // std::stoi skips the space after a comma. An empty list leaves nothing to split and gives no
  // values.
  for (std::string item; std::getline(in, item, ',');) {
    values.push_back(std::stoi(item));
  }
  return values;
}

// Each test gets a directory of its own; the script and what the tool
// prints live there.
class ScriptRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tool speaks the desktop's language; these tests read Danish.
    setenv("LANGUAGE", "da", 1);
    // mkdtemp writes the unique name over the six X's, so it needs the string's own buffer. root_
    // is set only after it has succeeded: on failure the assertion leaves SetUp, the test body is
    // skipped, and TearDown finds root_ empty.
    std::string pattern = (fs::temp_directory_path() / "klangvirke-script-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    if (!root_.empty()) {
      fs::remove_all(root_);
    }
  }

  // Runs the script given as a file, or on standard input when viaStdin.
  RunResult Run(const std::string& script, bool viaStdin = false) {
    const std::string scriptPath = (root_ / "script.txt").string();
    // The unnamed stream is destroyed at the end of its statement, so the script is flushed and
    // closed before the tool starts. A second Run in the same test overwrites the file.
    std::ofstream(scriptPath, std::ios::binary) << script;
    return viaStdin ? Spawn({}, scriptPath) : Spawn({scriptPath}, "");
  }

  // Standard output and standard error go to two fixed files under root_, so the runs of one test
  // must follow each other and not overlap.
  RunResult Spawn(std::vector<std::string> args, const std::string& stdinPath) {
    return klangvirke::testing::RunProgram(
        KLANGVIRKE_SCRIPT_PATH, std::move(args),
        {stdinPath, (root_ / "stdout").string(), (root_ / "stderr").string()});
  }

  fs::path root_;
};

TEST_F(ScriptRun, DumpsAControlWithItsPlaceInTheWindow) {
  const RunResult run = Run("dump Button1 Form1\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  // rfind with position 0 can match only at the very start, so a result of 0 means that the line
  // begins with this text. Other tests use the same idiom.
  EXPECT_EQ(
      lines[0].rfind("{\"name\": \"Button1\", \"kind\": \"button\", \"parent\": \"GbLyd\", ", 0),
      0u)
      << lines[0];
  EXPECT_NE(lines[0].find("\"caption\": \"LYD\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"font\": {\"family\": \"Arial\", \"height\": 27"), std::string::npos)
      << lines[0];
  EXPECT_EQ(lines[1].rfind("{\"name\": \"Form1\", \"kind\": \"window\", \"parent\": null, ", 0), 0u)
      << lines[1];
  EXPECT_EQ(run.err, "");
}

TEST_F(ScriptRun, AClickOnAHiddenControlChangesNothing) {
  // The value panel of tone 2 is hidden while one tone sounds; a click that
  // reached it would open the value-entry panel.
  const std::string look = "dump settings\ndump LblToneTo PlAngivVaerdi EdNySinCos\n";
  // dump settings gives one line and the dump of three controls gives three, so look stands for
  // four lines. Indexes 0 to 3 come from before the click, 4 to 7 from after it, and index 8 holds
  // the messages, nine in all.
  const RunResult run = Run(look + "click LblToneTo\n" + look + "dump messages\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_NE(lines[1].find("\"shown\": false"), std::string::npos) << lines[1];
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i], lines[i + 4]);
  }
  EXPECT_EQ(lines[8], "{\"messages\": []}");
}

// A click takes the focus where it lands, so the focus shows whether the
// mouse reached a control.
TEST_F(ScriptRun, OnlyControlsTheMouseCanReachAreClicked) {
  const RunResult run =
      Run("click BtnSkiftBaereFunk\n"  // lies exactly under BtnSkiftBaereFunkMBesked
          "dump BtnSkiftBaereFunk\n"
          "click BtVisFormler2\n"  // shown, but outside the client area
          "dump BtVisFormler2\n"
          "click BtnSkiftBaereFunkMBesked\n"
          "dump BtnSkiftBaereFunkMBesked\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  // Both controls are shown, so the missing focus comes from where they lie and not from being
  // hidden.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NE(lines[i].find("\"shown\": true, "), std::string::npos) << lines[i];
    EXPECT_NE(lines[i].find("\"focused\": false}"), std::string::npos) << lines[i];
  }
  // The covering control does take the focus. Without this positive case the two above would also
  // pass if clicks did nothing at all.
  EXPECT_NE(lines[2].find("\"focused\": true}"), std::string::npos) << lines[2];
}

TEST_F(ScriptRun, ScrollingTheVolumeBarSetsTheVolume) {
  const RunResult run = Run("scroll SBVol 50\ndump settings\ndump SBVol\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("{\"SampleRate\": ", 0), 0u);
  EXPECT_NE(lines[0].find("\"Volume\": 50, "), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"position\": 50, \"min\": 1, \"max\": 100"), std::string::npos)
      << lines[1];
}

// A position past what any number type holds is dragged as far as the bar
// goes.
TEST_F(ScriptRun, ABarStopsAtItsEndsHoweverFarItIsDragged) {
  const RunResult run =
      Run("scroll SBVol 2147483648\ndump SBVol\n"
          "scroll SBVol -99999999999999999999999\ndump SBVol\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  // The bar runs from 1 to 100. 2147483648 is one more than a 32-bit int holds and must end at
  // 100, not wrap round to a negative number and so to 1.
  EXPECT_NE(lines[0].find("\"position\": 100, "), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"position\": 1, "), std::string::npos) << lines[1];
}

TEST_F(ScriptRun, TheThirdPartialSliderAtTheBottomSilencesThatPartial) {
  const RunResult run = Run("dump settings\nscroll SB3 100\ndump settings\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  const auto before = ListAfter(lines[0], "PartialLevel");
  const auto after = ListAfter(lines[1], "PartialLevel");
  ASSERT_EQ(before.size(), 12u) << lines[0];
  ASSERT_EQ(after.size(), 12u) << lines[1];
  // Partial 3 stands at index 2, because the dumped row starts with partial 1. It must be non-zero
  // beforehand, or the 0 afterwards would prove nothing.
  EXPECT_NE(before[2], 0);
  EXPECT_EQ(after[2], 0);
  // The other sine levels stay as they were.
  for (std::size_t n : {0u, 1u, 3u, 11u}) {
    EXPECT_EQ(after[n], before[n]) << "partial " << n + 1;
  }
}

TEST_F(ScriptRun, PixelsComeInTheRequestedRectangle) {
  const RunResult run = Run("dump pixels 10 20 3 2\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u);
  // Each row is one string with a colour for each pixel, here two strings of three. regex_match
  // has to cover the whole line, so a row or pixel too many fails as well as one too few.
  const std::regex expected(
      "\\{\"left\": 10, \"top\": 20, \"width\": 3, \"height\": 2, \"rows\": "
      "\\[\"#[0-9a-f]{6} #[0-9a-f]{6} #[0-9a-f]{6}\", \"#[0-9a-f]{6} #[0-9a-f]{6} "
      "#[0-9a-f]{6}\"\\]\\}");
  EXPECT_TRUE(std::regex_match(lines[0], expected)) << lines[0];
}

TEST_F(ScriptRun, PixelsOutsideTheClientAreaAreABadLine) {
  for (const char* line : {"dump pixels 690 0 5 5\n", "dump pixels 0 0 99999999999 1\n",
                           "dump pixels -99999999999999999999 0 1 1\n"}) {
    // A bad line ends its run, so each gets a run of its own. The last two carry numbers beyond 32
    // and 64 bits, which must be refused as outside the area, not wrap round into it.
    const RunResult run = Run(line);
    EXPECT_EQ(run.status, 2) << line;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("klangvirke-script: line 1: dump pixels: the rectangle does not lie "
                            "inside the client area",
                            0),
              0u)
        << run.err;
  }
}

TEST_F(ScriptRun, AnUnknownControlEndsTheRunAfterTheEarlierLinesOutput) {
  const RunResult run =
      Run("dump messages\n"
          "# a comment\n"
          "\n"
          "click Foo\n"
          "dump messages\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "{\"messages\": []}\n");
  EXPECT_EQ(run.err, "klangvirke-script: line 4: unknown control \"Foo\"\n");
}

TEST_F(ScriptRun, BadLinesEndTheRunWithTheirLineNumber) {
  struct Case {
    std::string script;
    std::string err;
  };
  const Case cases[] = {
      {"wait 10\nwait soon\n",
       "klangvirke-script: line 2: wait: the milliseconds must be a whole number from 0, got "
       "\"soon\"\n"},
      {"\n\n\nfrob\n", "klangvirke-script: line 4: unknown action \"frob\"\n"},
      {"scroll Button1 5\n",
       "klangvirke-script: line 1: scroll: \"Button1\" is a button, not a scroll bar\n"},
      {"dump SBVol Nope\n", "klangvirke-script: line 1: unknown control \"Nope\"\n"},
  };
  for (const Case& c : cases) {
    const RunResult run = Run(c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_EQ(run.err, c.err) << c.script;
    // A dump with an unknown name among good ones writes none of them.
    EXPECT_EQ(run.out, "") << c.script;
  }
}

TEST_F(ScriptRun, NoSoundsMeansNoFiles) {
  const fs::path dir = root_ / "sounds";
  const RunResult run = Run("scroll SBVol 20\ndump sounds " + dir.string() + "\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "{\"sounds\": []}\n");
  // With nothing to write, the directory named is not even created.
  EXPECT_FALSE(fs::exists(dir));
}

TEST_F(ScriptRun, PlayedSoundsAreWrittenOnceEachAndNumberedOverTheRun) {
  const fs::path dir = root_ / "sounds";
  // The first two dumps follow each other with no click between them, so the second shows that a
  // sound already written is not listed again.
  const RunResult run =
      Run("scroll SBLength 100\n"
          "click Button1\n"
          "wait 1000\n"
          "dump sounds " +
          dir.string() +
          "\n"
          "dump sounds " +
          dir.string() +
          "\n"
          "click Button1\n"
          "wait 1000\n"
          "dump sounds " +
          dir.string() + "\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  const fs::path first = dir / "sound-1.wav";
  const fs::path second = dir / "sound-2.wav";
  EXPECT_EQ(lines[0], "{\"sounds\": [\"" + first.string() + "\"]}");
  EXPECT_EQ(lines[1], "{\"sounds\": []}");
  // The number goes on from the earlier dump instead of starting over, so the first sound's file
  // is not overwritten.
  EXPECT_EQ(lines[2], "{\"sounds\": [\"" + second.string() + "\"]}");
  const std::string image = ReadAll(first);
  EXPECT_EQ(image.substr(0, 4), "RIFF");
  EXPECT_EQ(image.substr(8, 4), "WAVE");
  // No setting was changed between the two clicks, so both files must hold the same bytes.
  EXPECT_EQ(ReadAll(second), image);
}

// The tone length typed into the value-entry panel, as a user does it:
// the click opens the panel with the focus in its edit.
TEST_F(ScriptRun, ATypedToneLengthIsStored) {
  // Ctrl+A selects what the edit already holds, so that 3000 replaces it instead of being added to
  // it. Enter stores the value and closes the panel, which the second dump shows.
  const RunResult run =
      Run("click LbSek\nkey Ctrl+A\ntype 3000\nkey Enter\ndump settings\ndump PlAngivVaerdi\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"ToneLength\": 3000, "), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"shown\": false"), std::string::npos) << lines[1];
}

TEST_F(ScriptRun, ReadsTheScriptFromStandardInput) {
  const RunResult run = Run("scroll SBVol 7\ndump SBVol\n", /*viaStdin=*/true);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"position\": 7,"), std::string::npos) << run.out;
}

TEST_F(ScriptRun, HelpListsTheActionsAndExitsZero) {
  const RunResult run = Spawn({"--help"}, "");
  EXPECT_EQ(run.status, 0);
  for (const char* action :
       {"click NAME", "hover NAME", "scroll NAME POS", "type TEXT", "key KEY", "wait MS",
        "dump settings", "dump sounds DIR", "dump pixels L T W H"}) {
    EXPECT_NE(run.out.find(action), std::string::npos) << action;
  }
}

TEST_F(ScriptRun, VersionNamesTheToolAndItsLicence) {
  const RunResult run = Spawn({"--version"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, VersionText("klangvirke-script"));
  EXPECT_EQ(run.out.rfind("klangvirke-script (Klangvirke) " + std::string(kVersion) + "\n", 0), 0u);
  EXPECT_NE(run.out.find("GPLv3+"), std::string::npos);
  EXPECT_EQ(run.err, "");
}

TEST_F(ScriptRun, BadUseOfTheToolIsReported) {
  EXPECT_EQ(Spawn({"a", "b"}, "").status, 2);
  EXPECT_EQ(Spawn({"--frob"}, "").status, 2);
  EXPECT_EQ(Spawn({"--language"}, "").err,
            "klangvirke-script: --language: missing value, expected one of da, en\n");
  // The reason the script cannot be read.
  const std::string path = (root_ / "missing.txt").string();
  const RunResult missing = Spawn({path}, "");
  // A script that cannot be opened gives 1, while a wrong command line and a bad script line give
  // 2.
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "klangvirke-script: cannot read the script \"" + path +
                             "\": no such file or directory\n");
}

// The GNU forms: --language=en and --language en, a long name cut short, the
// script after "--" even when it looks like an option, "-" for standard
// input; --help and --version end the reading.
TEST_F(ScriptRun, TakesTheFormsOfAGnuCommandLine) {
  const std::string script = (root_ / "button.txt").string();
  std::ofstream(script) << "dump Button1\n";
  // SetUp has set LANGUAGE to Danish, so the English caption PLAY shows that the option was read.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--language=en", script},
        std::vector<std::string>{script, "--lang", "en"},
        std::vector<std::string>{"--language", "en", "--", script}}) {
    const RunResult run = Spawn(args, "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"caption\": \"PLAY\""), std::string::npos) << run.out;
  }
  const RunResult fromInput = Spawn({"--language=en", "-"}, script);
  EXPECT_NE(fromInput.out.find("\"caption\": \"PLAY\""), std::string::npos) << fromInput.out;
  // --vers is cut short from --version and ends the reading, so the two names after it are not
  // refused, though two scripts alone give status 2.
  EXPECT_EQ(Spawn({"--vers", "a", "b"}, "").status, 0);
  EXPECT_EQ(Spawn({"--help", "--frob"}, "").status, 0);
  EXPECT_EQ(Spawn({"--", "--help"}, "").status, 1) << "a script named --help, which is missing";
}

// The dumps speak the language asked for, by option or by the desktop.
TEST_F(ScriptRun, DumpsCaptionsInTheProgramsLanguage) {
  const std::string scriptPath = (root_ / "script.txt").string();
  std::ofstream(scriptPath) << "dump Button1\nclick BtHelp3\ndump LHelp1\n";
  struct Case {
    const char* language;  // LANGUAGE
    std::vector<std::string> options;
    const char* button;
    const char* heading;
  };
  // LANGUAGE is a list in order of preference: en_GB:da picks English by its first entry, whatever
  // the region. C names neither language and gives Danish. In the last two cases the option goes
  // against the environment and wins.
  const Case cases[] = {
      {"da", {}, "LYD", "SAMPLERATE:"},
      {"en_GB:da", {}, "PLAY", "SAMPLE RATE:"},
      {"C", {}, "LYD", "SAMPLERATE:"},
      {"da", {"--language", "en"}, "PLAY", "SAMPLE RATE:"},
      {"en", {"--language=da"}, "LYD", "SAMPLERATE:"},
  };
  for (const Case& c : cases) {
    // The value outlives the test, because the environment belongs to the whole test process.
    // SetUp sets it again before the next ScriptRun test.
    setenv("LANGUAGE", c.language, 1);
    std::vector<std::string> args = c.options;
    args.push_back(scriptPath);
    const RunResult run = Spawn(args, "");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    const std::string button = std::string("\"caption\": \"") + c.button + "\"";
    const std::string heading = std::string("\"caption\": \"") + c.heading + "\"";
    EXPECT_NE(lines[0].find(button), std::string::npos) << c.language << ": " << lines[0];
    EXPECT_NE(lines[1].find(heading), std::string::npos) << c.language << ": " << lines[1];
  }
}

TEST_F(ScriptRun, AnUnknownLanguageIsBadUse) {
  const RunResult run = Spawn({"--language", "tlh"}, "");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "klangvirke-script: --language: expected one of da, en, got \"tlh\"\n");
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace klangvirke::script
