// What klangvirke-script writes, and how it ends when it cannot: lessons
// through open and save, sounds on a full disk or through a link, standard
// output that cannot be written, a directory given as the script, and waits
// that add up past what the clock can hold.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/run_program.h"
#include "support/started_program.h"

namespace klangvirke::script {
namespace {

namespace fs = std::filesystem;
using klangvirke::testing::Lines;
using klangvirke::testing::ReadAll;
using RunResult = klangvirke::testing::ProgramRun;

// The settings dump without the help state, which opening a lesson resets.
std::string ToneSettingsPart(const std::string& dump) {
  // Keeps the dump up to the "HelpTopic" key, so whatever follows that key isn't compared either.
  // If the key is absent, find gives npos and the whole dump is kept.
  return dump.substr(0, dump.find("\"HelpTopic\""));
}

// Gives each test a folder of its own and runs the real klangvirke-script there as a child
// process. Run writes the text to a script file, starts the program and returns its exit status,
// output and errors. Tests that need another setup call the process helpers themselves but use the
// same folder.
class ScriptOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string. root_ takes
    // the name only after the call has succeeded.
    std::string pattern = (fs::temp_directory_path() / "klangvirke-script-out-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Script(const std::string& text) const {
    const std::string path = (root_ / "script.txt").string();
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the path is handed to a program. The file name is fixed: a later script in the same
    // test replaces the earlier one.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  RunResult Run(const std::string& text, const std::string& outPath = "") {
    // Without outPath the output is caught in a file in the test's folder. A given path, such as a
    // device node, is used in its place, and the last field passed below is then false.
    const std::string out = outPath.empty() ? (root_ / "stdout").string() : outPath;
    return klangvirke::testing::RunProgram(KLANGVIRKE_SCRIPT_PATH, {Script(text)},
                                           {"", out, (root_ / "stderr").string(), outPath.empty()});
  }
  std::string Path(const std::string& name) const { return (root_ / name).string(); }

  fs::path root_;
};

TEST_F(ScriptOutput, SaveAndOpenCarryTheSettingsFromOneRunToTheNext) {
  // The file name contains a space, which shows that open and save take the rest of the line as
  // one path.
  const RunResult first =
      Run("click RBTreToner\nscroll SBVol 40\nclick BtnSamplerate\nclick Button2\n"
          "scroll SbSinCos23 -40\nclick Button2\nsave " +
          Path("uge 3.klangvirke") + "\ndump settings\ndump messages\n");
  ASSERT_EQ(first.status, 0) << first.err;
  const auto before = Lines(first.out);
  // Each dump writes one line. The count is asserted before the lines are indexed.
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before[1], "{\"messages\": []}");
  // The scroll bar was set to -40, yet the lesson holds 40: the bar's position and the stored
  // value have opposite signs.
  EXPECT_NE(ReadAll(Path("uge 3.klangvirke")).find("\"cosine\": [0, 0, 40,"), std::string::npos);

  const RunResult second =
      Run("open " + Path("uge 3.klangvirke") + "\ndump settings\ndump messages\n");
  ASSERT_EQ(second.status, 0) << second.err;
  const auto after = Lines(second.out);
  ASSERT_EQ(after.size(), 2u);
  // Help state aside, the second run must show the same settings, although its script sets none of
  // them and only opens the lesson.
  EXPECT_EQ(ToneSettingsPart(after[0]), ToneSettingsPart(before[0]));
  EXPECT_NE(after[0].find("\"SimpleModelLocked\": true"), std::string::npos) << after[0];
  EXPECT_EQ(after[1], "{\"messages\": []}");
}

// save during a preset's sequence waits for the sequence and its sound:
// the lesson holds where the preset leaves the window.
TEST_F(ScriptOutput, SaveWaitsForAPresetsSequence) {
  const RunResult during =
      Run("click BtKlaver\nsave " + Path("during.klangvirke") + "\ndump messages\n");
  ASSERT_EQ(during.status, 0) << during.err;
  EXPECT_EQ(during.out, "{\"messages\": []}\n");
  // The wait gives the sequence ample time to end before saving. This run is the reference for the
  // one above, which saved straight after the click.
  const RunResult after =
      Run("click BtKlaver\nwait 10000\nsave " + Path("after.klangvirke") + "\n");
  ASSERT_EQ(after.status, 0) << after.err;
  // Two empty reads would be equal as well, so one file is first shown to hold something.
  EXPECT_FALSE(ReadAll(Path("during.klangvirke")).empty());
  EXPECT_EQ(ReadAll(Path("during.klangvirke")), ReadAll(Path("after.klangvirke")));
}

TEST_F(ScriptOutput, ABadLessonIsAMessageAndTheRunGoesOn) {
  std::ofstream(Path("bad.klangvirke")) << R"({"format": "klangvirke", "version": 7})";
  const RunResult run = Run("open " + Path("bad.klangvirke") + "\nopen\n");
  EXPECT_EQ(run.status, 2);  // the second line names no file
  EXPECT_NE(run.err.find("line 2: open: missing the lesson file"), std::string::npos) << run.err;
  // Now both lines are well formed and both fail, one on the lesson's version and one on a missing
  // folder. The program still exits with 0 and lists the two messages in the order the actions
  // ran.
  const RunResult messages = Run("open " + Path("bad.klangvirke") + "\nsave " +
                                 Path("none/x.klangvirke") + "\ndump messages\n");
  ASSERT_EQ(messages.status, 0) << messages.err;
  EXPECT_EQ(messages.out, "{\"messages\": [\"Lektionen \\\"" + Path("bad.klangvirke") +
                              "\\\" er skrevet af en nyere udgave af Klangvirke (version 7); "
                              "denne udgave kan åbne version 1.\", \"Lektionen kunne ikke "
                              "gemmes: der kan ikke laves en fil i mappen \\\"" +
                              Path("none") + "\\\": filen eller mappen findes ikke.\"]}\n");
}

TEST_F(ScriptOutput, StandardOutputThatCannotBeWrittenIsAFailure) {
  // A closed standard output.
  const pid_t pid = klangvirke::testing::StartProgram(
      KLANGVIRKE_SCRIPT_PATH, {Script("dump settings\n")},
      {.stdinPath = "/dev/null", .outPath = "", .errPath = Path("stderr"), .environment = {}});
  const auto closed = klangvirke::testing::WaitForProgram(pid);
  EXPECT_EQ(closed.status, 1);
  EXPECT_NE(ReadAll(Path("stderr")).find("cannot write to standard output"), std::string::npos)
      << ReadAll(Path("stderr"));

  // A full device, made here as /dev/full is.
  if (mknod(Path("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    // Creating a device node needs privileges that a test run may not have. The closed output has
    // been checked by this point, so only the second half is skipped.
    GTEST_SKIP() << "cannot make a device node here";
  }
  const RunResult full = Run("dump settings\n", Path("full"));
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.err.find("cannot write to standard output"), std::string::npos) << full.err;
}

TEST_F(ScriptOutput, ADirectoryIsNoScript) {
  fs::create_directory(root_ / "scripts");
  const RunResult run = klangvirke::testing::RunProgram(KLANGVIRKE_SCRIPT_PATH, {Path("scripts")},
                                                        {"", Path("stdout"), Path("stderr")});
  // The status is 1, as for output that can't be written; a bad line in a script gives 2. On Linux
  // a directory can be opened for reading and only the read fails, so it has to be told apart from
  // an empty script.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "klangvirke-script: cannot read the script \"" + Path("scripts") +
                         "\": it is a directory\n");
}

TEST_F(ScriptOutput, WaitsBeyondWhatTheClockHoldsStopItThere) {
  // Half of the largest 64-bit value, rounded down, is 4611686018427387903. Two such waits end one
  // millisecond short of the maximum and the third goes past it, so a plain addition would
  // overflow.
  const std::string half = std::to_string(std::numeric_limits<std::int64_t>::max() / 2);
  const RunResult run =
      Run("wait " + half + "\nwait " + half + "\nwait " + half +
          "\nclick Button1\nwait 5000\ndump sounds " + Path("sounds") + "\ndump LydTimer\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  // At the end of time no timer ticks any more: LYD's sequence never plays.
  EXPECT_EQ(lines[0], "{\"sounds\": []}");
  // The click did start the timer and it still counts as enabled; it's the clock that can't move
  // on to its next tick.
  EXPECT_NE(lines[1].find("\"enabled\": true"), std::string::npos) << lines[1];
}

TEST_F(ScriptOutput, DumpSoundsWritesThroughALinkAndKeepsAFilesMode) {
  fs::create_directory(root_ / "sounds");
  fs::create_directory(root_ / "elsewhere");
  // The link's target doesn't exist yet, so the dump has to create the file in the other folder by
  // writing through the link.
  fs::create_symlink(root_ / "elsewhere" / "first.wav", root_ / "sounds" / "sound-1.wav");
  std::ofstream(Path("sounds/sound-2.wav")) << "old";
  // The owner-only mode is there to be recognised afterwards: a file that was deleted and made
  // anew would normally get a wider one.
  chmod(Path("sounds/sound-2.wav").c_str(), 0600);
  const RunResult run =
      Run("scroll SBLength 100\nclick Button1\nwait 1000\nclick Button1\nwait 1000\n"
          "dump sounds " +
          Path("sounds") + "\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // Replacing the link by a regular file would also leave a readable sound under this name, so the
  // link itself is checked as well as its target.
  EXPECT_TRUE(fs::is_symlink(root_ / "sounds" / "sound-1.wav"));
  EXPECT_EQ(ReadAll(Path("elsewhere/first.wav")).substr(0, 4), "RIFF");
  EXPECT_EQ(ReadAll(Path("sounds/sound-2.wav")).substr(0, 4), "RIFF");
  struct stat info {};
  ASSERT_EQ(stat(Path("sounds/sound-2.wav").c_str(), &info), 0);
  // The mask removes the file type bits from st_mode and leaves the permissions.
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// A disk of 16 kB, the child's own, cannot take a sound of 55 kB: no part
// of the sound is left, and neither are the folders the dump made for it.
TEST_F(ScriptOutput, AFullDiskLeavesNoPartialSoundAndNoNewFolder) {
  const std::string disk = Path("disk");
  fs::create_directory(disk);
  // The first folder exists and must stay, only empty. In the second round the dump has to create
  // "new" and "deeper", and both must be gone again after the failure.
  for (const std::string& folder : {disk, disk + "/new/deeper"}) {
    SCOPED_TRACE(folder);
    const std::string script = Script("click Button1\nwait 3000\ndump sounds " + folder + "\n");
    // The errors go to the test's folder, outside the small disk. On the disk they would compete
    // for its 16 kB and spoil the check that it is empty.
    const std::string err = Path("stderr");
    const std::string out = Path("stdout");
    // The small disk is visible only inside the callback's process, so the emptiness check has to
    // happen there. The outcome comes back as a number: 0 if the program failed with status 1 and
    // left nothing behind.
    const int result = klangvirke::testing::WithSmallDisk(disk, 16, [&] {
      const RunResult run =
          klangvirke::testing::RunProgram(KLANGVIRKE_SCRIPT_PATH, {script}, {"", out, err});
      return run.status == 1 && fs::is_empty(disk) ? 0 : 1;
    });
    if (result == klangvirke::testing::kCannot) {
      GTEST_SKIP() << "no private mount namespace here";
    }
    EXPECT_EQ(result, 0) << ReadAll(err);
    EXPECT_EQ(ReadAll(err), "klangvirke-script: line 3: dump sounds: cannot write \"" + folder +
                                "/sound-1.wav\": No space left on device\n");
  }
}

// A folder that is a link to nothing is named as such, and nothing is made.
TEST_F(ScriptOutput, DumpSoundsIntoALinkToNothingSaysSo) {
  fs::create_symlink(root_ / "gone", root_ / "sounds");
  // The link itself, the link with a trailing slash and a folder beneath it must all give the same
  // message, which names the link and not the path that was asked for.
  for (const std::string& folder : {Path("sounds"), Path("sounds/"), Path("sounds/more")}) {
    SCOPED_TRACE(folder);
    const RunResult run = Run("click Button1\nwait 3000\ndump sounds " + folder + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(ReadAll(Path("stderr")), "klangvirke-script: line 3: dump sounds: \"" +
                                           Path("sounds") + "\" is a link to nothing\n");
    // Creating folders through the link would have produced its target, so that is where a stray
    // folder would appear.
    EXPECT_FALSE(fs::exists(root_ / "gone"));
  }
}

}  // namespace
}  // namespace klangvirke::script
