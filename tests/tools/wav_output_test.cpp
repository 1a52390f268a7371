// Where klangvirke-wav -o may write, tried as a careless or hostile user
// would: links, devices, FIFOs, protected files, a full disk, odd names and
// signals while the sound is written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/run_program.h"
#include "support/started_program.h"

namespace klangvirke::wav {
namespace {

namespace fs = std::filesystem;
using klangvirke::testing::ReadAll;
using RunResult = klangvirke::testing::ProgramRun;

// Runs the built klangvirke-wav with -o aimed at awkward targets and checks exit status, message
// and what is left on disk. The fixture makes a fresh root_ for each test with a folder dir_
// inside it: targets lie in dir_, while captured output, error text and the comparison image lie
// beside it in root_. Contents() lists dir_, so comparing it with a fixed set shows a stray
// temporary file as well as a lost or replaced one. A refused or failed write is expected to exit
// with 1 and one line on standard error, which ExpectOneLine checks.
class WavOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X in place, so it needs a string of its own to change, and root_
    // may be set from it only afterwards.
    std::string pattern = (fs::temp_directory_path() / "klangvirke-wav-output-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    dir_ = root_ / "work";
    fs::create_directory(dir_);
  }
  void TearDown() override { fs::remove_all(root_); }

  RunResult Run(const std::vector<std::string>& args) {
    return klangvirke::testing::RunProgram(
        KLANGVIRKE_WAV_PATH, args, {"", (root_ / "stdout").string(), (root_ / "stderr").string()});
  }
  // A short sound to the target.
  RunResult WriteTo(const std::string& target) { return Run({"--length", "100", "-o", target}); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // The stream is a temporary and closes at the end of its statement, so the text is on file
  // before chmod runs. Setting the mode last lets a read-only file such as 0444 be filled first,
  // and gives exactly the mode asked for whatever the umask is.
  void Put(const std::string& name, const std::string& text, mode_t mode = 0644) const {
    std::ofstream(Path(name), std::ios::binary) << text;
    chmod(Path(name).c_str(), mode);
  }
  // Folders are listed too, as "sounds" beside "sounds/tone.wav", and names beginning with a dot
  // are not skipped.
  std::set<std::string> Contents() const {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
      names.insert(entry.path().lexically_relative(dir_).string());
    }
    return names;
  }
  // The image written to a plain file, to compare with what goes elsewhere.
  std::string Image() {
    // Written to root_ and not dir_, so making the image does not disturb a later look at
    // Contents().
    EXPECT_EQ(WriteTo((root_ / "plain.wav").string()).status, 0);
    return ReadAll(root_ / "plain.wav");
  }

  fs::path root_;
  fs::path dir_;
};

// The first newline must be the last character, which rules out a second line. For an empty err
// that check alone would pass, as size() - 1 wraps round to npos; the check of the prefix is what
// fails then.
void ExpectOneLine(const std::string& err, const std::string& part) {
  EXPECT_EQ(err.rfind("klangvirke-wav: ", 0), 0u) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
  EXPECT_NE(err.find(part), std::string::npos) << err;
}

TEST_F(WavOutput, WritesThroughASymbolicLinkToTheFileItNames) {
  fs::create_directory(dir_ / "sounds");
  Put("sounds/tone.wav", "old");
  // A relative link is resolved from the folder it lies in, here dir_, and not from the folder the
  // test runs in.
  fs::create_symlink("sounds/tone.wav", dir_ / "link.wav");
  fs::create_symlink("sounds/new.wav", dir_ / "dangling.wav");
  const std::string image = Image();
  for (const char* link : {"link.wav", "dangling.wav"}) {
    const RunResult run = WriteTo(Path(link));
    EXPECT_EQ(run.status, 0) << run.err;
    // is_symlink looks at the link itself. A file renamed over the link would hold the right sound
    // and still fail here.
    EXPECT_TRUE(fs::is_symlink(dir_ / link)) << link;
  }
  EXPECT_TRUE(ReadAll(Path("sounds/tone.wav")) == image);
  EXPECT_TRUE(ReadAll(Path("sounds/new.wav")) == image);
  EXPECT_EQ(Contents(), (std::set<std::string>{"sounds", "sounds/tone.wav", "sounds/new.wav",
                                               "link.wav", "dangling.wav"}));
}

TEST_F(WavOutput, KeepsTheModeOfTheFileItReplaces) {
  Put("private.wav", "old", 0600);
  EXPECT_EQ(WriteTo(Path("private.wav")).status, 0);
  struct stat info {};
  ASSERT_EQ(stat(Path("private.wav").c_str(), &info), 0);
  // The mask 07777 drops the file type and keeps the set-id and sticky bits along with the
  // permissions.
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(ReadAll(Path("private.wav")).substr(0, 4), "RIFF");
}

// Device nodes as /dev/null and /dev/full are, made in the test's folder.
TEST_F(WavOutput, WritesToDevicesDirectlyAndReportsTheirErrors) {
  // Major number 1 with minor 3 is the null device on Linux, and minor 7 the full one. Making
  // nodes takes a privilege that an ordinary user lacks, hence the skip.
  if (mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      mknod(Path("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "cannot make device nodes here";
  }
  const RunResult toNull = WriteTo(Path("null"));
  // On a file system mounted nodev, opening a node is refused whatever its mode says, so this
  // outcome tells nothing about the program.
  if (toNull.status != 0 && toNull.err.find("Permission denied") != std::string::npos) {
    GTEST_SKIP() << "device nodes cannot be opened here (nodev?)";
  }
  EXPECT_EQ(toNull.status, 0) << toNull.err;
  EXPECT_EQ(toNull.err, "");
  const RunResult toFull = WriteTo(Path("full"));
  EXPECT_EQ(toFull.status, 1);
  ExpectOneLine(toFull.err, "cannot write \"" + Path("full") + "\": No space left on device");
  struct stat info {};
  for (const char* node : {"null", "full"}) {
    // lstat shows whether the node itself is still there; replacing it by rename would leave a
    // regular file.
    ASSERT_EQ(lstat(Path(node).c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << node;
  }
  EXPECT_EQ(Contents(), (std::set<std::string>{"null", "full"}));
}

TEST_F(WavOutput, WritesToAFifoForItsReaderAndFailsWithoutOne) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  // Opening a FIFO for writing without blocking fails with ENXIO when nobody reads, and that is
  // the message expected. A blocking open would wait here for ever.
  const RunResult alone = WriteTo(Path("fifo"));
  EXPECT_EQ(alone.status, 1);
  ExpectOneLine(alone.err, "cannot write \"" + Path("fifo") + "\": No such device or address");

  const std::string image = Image();
  std::string heard;
  // Opening the FIFO blocks this thread until a writer comes, and the reading ends when the writer
  // closes. The test looks at heard only after join.
  std::thread reader([&] {
    std::ifstream in(Path("fifo"), std::ios::binary);
    heard.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  });
  // The writer must find the reader there: wait until it has opened the FIFO.
  RunResult run;
  // A run that comes before the reader fails as the one above did and is tried again, with pauses
  // adding up to at most 500 times 10 ms, five seconds.
  for (int attempt = 0; attempt < 500; ++attempt) {
    run = WriteTo(Path("fifo"));
    if (run.status == 0) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  reader.join();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(heard == image);
  EXPECT_EQ(Contents(), std::set<std::string>{"fifo"});
}

TEST_F(WavOutput, RefusesAFileTheUserMayNotWrite) {
  // The folder stays writable, so renaming a new file over this one would succeed. The refusal
  // must therefore come from the mode of the file itself.
  Put("protected.wav", "keep me", 0444);
  const std::string err = (root_ / "stderr").string();
  int status = 0;
  if (geteuid() == 0) {
    // As root every file may be written; the user nobody may not write this one.
    ASSERT_EQ(chmod(root_.c_str(), 0755), 0);
    // Nobody owns both folder and file, which leaves the mode 0444 as the obstacle. The chmod
    // before this opens root_, which mkdtemp makes with mode 0700, so that nobody can reach dir_.
    ASSERT_EQ(chown(dir_.c_str(), klangvirke::testing::kNobody, klangvirke::testing::kNobody), 0);
    ASSERT_EQ(chown(Path("protected.wav").c_str(), klangvirke::testing::kNobody,
                    klangvirke::testing::kNobody),
              0);
    // Opened while still root, because nobody may not create files in root_; the descriptor stays
    // usable after the change of user.
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ASSERT_GE(errFd, 0);
    const std::string target = Path("protected.wav");
    status = klangvirke::testing::AsNobody([&] {
      dup2(errFd, 2);
      execl(KLANGVIRKE_WAV_PATH, KLANGVIRKE_WAV_PATH, "--length", "100", "-o", target.c_str(),
            static_cast<char*>(nullptr));
      // Reached only when execl fails, and unlike the 1 expected of a refusal.
      return 126;
    });
    close(errFd);
    if (status == klangvirke::testing::kCannot) {
      GTEST_SKIP() << "cannot become the user nobody";
    }
  } else {
    status = WriteTo(Path("protected.wav")).status;
  }
  EXPECT_EQ(status, 1);
  ExpectOneLine(ReadAll(err), "may not write \"" + Path("protected.wav") + "\": Permission denied");
  EXPECT_EQ(ReadAll(Path("protected.wav")), "keep me");
  EXPECT_EQ(Contents(), std::set<std::string>{"protected.wav"});
}

TEST_F(WavOutput, AFullDiskLeavesTheOldFileAndNothingElse) {
  const std::string dir = dir_.string();
  const std::string err = (root_ / "stderr").string();
  // 44100 samples a second for five seconds do not fit into 32 kB.
  const int result = klangvirke::testing::WithSmallDisk(dir, 32, [&] {
    { std::ofstream(dir + "/tone.wav") << "the old sound"; }
    // Five seconds at 44100 make 220500 samples, far beyond 32 kB even at one byte each. The error
    // text goes to root_, outside the small disk, so there is room for it. The lambda sums up its
    // checks in one number, 0 for success.
    const RunResult run = klangvirke::testing::RunProgram(
        KLANGVIRKE_WAV_PATH, {"--rate", "44100", "--length", "5000", "-o", dir + "/tone.wav"},
        {"", (root_ / "stdout").string(), err});
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
      names.insert(entry.path().filename().string());
    }
    std::ifstream in(dir + "/tone.wav");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return run.status == 1 && names == std::set<std::string>{"tone.wav"} && text == "the old sound"
               ? 0
               : 1;
  });
  if (result == klangvirke::testing::kCannot) {
    GTEST_SKIP() << "no private mount namespace here";
  }
  EXPECT_EQ(result, 0) << ReadAll(err);
  ExpectOneLine(ReadAll(err), "No space left on device");
}

TEST_F(WavOutput, APathWithANewlineStaysOnOneLineOfTheMessage) {
  // The folder does not exist, so the run must fail and name it. A raw newline in the name would
  // break the one-line check; it has to appear as the four characters \x0a.
  const RunResult run = WriteTo(Path("no\nsuch") + "/tone.wav");
  EXPECT_EQ(run.status, 1);
  ExpectOneLine(run.err, "\"" + dir_.string() + "/no\\x0asuch\"");
  EXPECT_TRUE(Contents().empty());
}

// A sanitized program refuses a library loaded before its runtime unless
// told not to check; the options the tests run with are kept.
std::string AsanOptionsForPreload() {
  const char* given = std::getenv("ASAN_OPTIONS");
  std::string options = "ASAN_OPTIONS=";
  // With ASAN_OPTIONS set to detect_leaks=0 the result is
  // ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0. Unset and empty are treated alike, so no
  // stray colon is put in.
  if (given != nullptr && *given != '\0') {
    options.append(given).append(":");
  }
  return options + "verify_asan_link_order=0";
}

// A kill while the temporary file stands: fsync, held by a library loaded
// into the program, never returns, so the signal always comes in time.
TEST_F(WavOutput, ASignalWhileWritingLeavesNoTemporaryFile) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    Put("tone.wav", "the old sound");
    const pid_t pid = klangvirke::testing::StartProgram(
        KLANGVIRKE_WAV_PATH, {"--length", "100", "-o", Path("tone.wav")},
        {.stdinPath = "/dev/null",
         .outPath = (root_ / "stdout").string(),
         .errPath = (root_ / "stderr").string(),
         .environment = {"LD_PRELOAD=" KLANGVIRKE_HOLD_FSYNC_PATH, AsanOptionsForPreload()}});
    ASSERT_GT(pid, 0);
    bool temporarySeen = false;
    // Gives the program up to 1000 pauses of 10 ms, about ten seconds, to make its temporary file,
    // and stops looking once a name with the prefix shows up.
    for (int attempt = 0; attempt < 1000 && !temporarySeen; ++attempt) {
      for (const std::string& name : Contents()) {
        temporarySeen = temporarySeen || name.starts_with(".klangvirke-");
      }
      if (!temporarySeen) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    EXPECT_TRUE(temporarySeen);
    // If no temporary file was seen, SIGKILL still ends the program, so that the wait below does
    // not hang on a held fsync.
    kill(pid, temporarySeen ? signal : SIGKILL);
    const auto end = klangvirke::testing::WaitForProgram(pid);
    // The program must die of the signal itself. Cleaning up and then exiting with a status of its
    // own would not pass.
    EXPECT_EQ(end.signal, temporarySeen ? signal : SIGKILL);
    EXPECT_EQ(Contents(), std::set<std::string>{"tone.wav"});
    EXPECT_EQ(ReadAll(Path("tone.wav")), "the old sound");
  }
}

}  // namespace
}  // namespace klangvirke::wav
