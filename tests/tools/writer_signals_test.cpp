// A signal that ends klangvirke-wav or klangvirke-script while a file is
// being written removes the temporary file first, for every writer and
// every signal whose default action ends a program, and leaves the old
// file as it was. fsync, held by a library loaded into the program, never
// returns, so the signal always comes while the temporary file stands.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/param_names.h"
#include "support/run_program.h"
#include "support/started_program.h"

namespace klangvirke {
namespace {

namespace fs = std::filesystem;

enum class Writer { WavOutput, ScriptSave, ScriptDumpSounds };

const char* WriterText(Writer w) {
  switch (w) {
    case Writer::WavOutput:
      return "klangvirke-wav --output";
    case Writer::ScriptSave:
      return "klangvirke-script save";
    case Writer::ScriptDumpSounds:
      return "klangvirke-script --dump-sounds";
  }
  return "?";
}

struct HeldWrite {
  Writer writer;
  int signal;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const HeldWrite& c, std::ostream* os) {
  *os << WriterText(c.writer) << ", signal " << c.signal;
}

// A sanitized program refuses a library loaded before its runtime unless
// told not to check; the options the tests run with are kept.
std::string AsanOptionsForPreload() {
  const char* given = std::getenv("ASAN_OPTIONS");
  std::string options = "ASAN_OPTIONS=";
  if (given != nullptr && *given != '\0') {
    options.append(given).append(":");
  }
  return options + "verify_asan_link_order=0";
}

class SignalMidWrite : public ::testing::TestWithParam<HeldWrite> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "klangvirke-signal-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    dir_ = root_ / "work";
    fs::create_directory(dir_);
    // SIGQUIT and the like would leave a core file.
    const struct rlimit noCore { 0, 0 };
    setrlimit(RLIMIT_CORE, &noCore);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Starts the writer on the file it will replace; the file's path.
  pid_t Start(std::string& target) {
    std::string program = KLANGVIRKE_WAV_PATH;
    std::vector<std::string> args;
    std::string script;
    switch (GetParam().writer) {
      case Writer::WavOutput:
        target = (dir_ / "tone.wav").string();
        args = {"--length", "100", "-o", target};
        break;
      case Writer::ScriptSave:
        target = (dir_ / "uge3.klangvirke").string();
        program = KLANGVIRKE_SCRIPT_PATH;
        script = "save " + target + "\n";
        break;
      case Writer::ScriptDumpSounds:
        target = (dir_ / "sound-1.wav").string();
        program = KLANGVIRKE_SCRIPT_PATH;
        script = "click Button1\nwait 3000\ndump sounds " + dir_.string() + "\n";
        break;
    }
    std::ofstream(root_ / "script") << script;
    std::ofstream(target) << "the old file";
    return klangvirke::testing::StartProgram(
        program, args,
        {.stdinPath = (root_ / "script").string(),
         .outPath = (root_ / "stdout").string(),
         .errPath = (root_ / "stderr").string(),
         .environment = {"LD_PRELOAD=" KLANGVIRKE_HOLD_FSYNC_PATH, AsanOptionsForPreload()}});
  }

  std::set<std::string> Contents() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  bool WaitForTemporaryFile() const {
    for (int attempt = 0; attempt < 1000; ++attempt) {
      for (const std::string& name : Contents()) {
        if (name.starts_with(".klangvirke-")) {
          return true;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  fs::path root_;
  fs::path dir_;
};

TEST_P(SignalMidWrite, LeavesNoTemporaryFileAndTheOldFileWhole) {
  const int signal = GetParam().signal;
  std::string target;
  const pid_t pid = Start(target);
  ASSERT_GT(pid, 0);
  const bool temporarySeen = WaitForTemporaryFile();
  EXPECT_TRUE(temporarySeen);
  kill(pid, temporarySeen ? signal : SIGKILL);
  const auto end = klangvirke::testing::WaitForProgram(pid);
  // The program ends by the signal, as it would have without the file.
  EXPECT_EQ(end.signal, temporarySeen ? signal : SIGKILL) << strsignal(end.signal);
  EXPECT_EQ(Contents(), std::set<std::string>{fs::path(target).filename().string()});
  EXPECT_EQ(klangvirke::testing::ReadAll(target), "the old file");
}

std::vector<HeldWrite> EveryWriterAndSignal() {
  std::vector<HeldWrite> cases;
  for (const Writer writer : {Writer::WavOutput, Writer::ScriptSave, Writer::ScriptDumpSounds}) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE,
                             SIGXFSZ, SIGXCPU, SIGVTALRM, SIGPROF, SIGRTMIN, SIGRTMAX}) {
      cases.push_back({writer, signal});
    }
  }
  return cases;
}

std::string CaseText(const HeldWrite& write) {
  const char* writer = write.writer == Writer::WavOutput    ? "wav"
                       : write.writer == Writer::ScriptSave ? "save"
                                                            : "dumpsounds";
  return std::string(writer) + " signal" + std::to_string(write.signal);
}

INSTANTIATE_TEST_SUITE_P(Writers, SignalMidWrite, ::testing::ValuesIn(EveryWriterAndSignal()),
                         [](const ::testing::TestParamInfo<HeldWrite>& write) {
                           return CaseName(CaseText(write.param), write.index);
                         });

// The file size limit (ulimit -f) sends SIGXFSZ from the write itself:
// the program ends by it, and the temporary file, cut at the limit, goes.
TEST(SizeLimit, EndsTheWriterButLeavesNoTemporaryFile) {
  std::string pattern = (fs::temp_directory_path() / "klangvirke-ulimit-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const std::string command =
      "ulimit -f 100; exec \"$0\" --rate 44100 --length 5000 --tones 2 --start 0,5000 -o \"$1\"";
  const auto run = klangvirke::testing::RunProgram(
      "/bin/sh", {"-c", command, KLANGVIRKE_WAV_PATH, (dir / "t.wav").string()},
      {"", (fs::path(pattern + ".out")).string(), (fs::path(pattern + ".err")).string()});
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir)) {
    left.insert(entry.path().filename().string());
  }
  fs::remove_all(dir);
  fs::remove(pattern + ".out");
  fs::remove(pattern + ".err");
  EXPECT_EQ(run.status, -1);  // ended by the signal
  EXPECT_TRUE(left.empty()) << *left.begin();
}

}  // namespace
}  // namespace klangvirke
