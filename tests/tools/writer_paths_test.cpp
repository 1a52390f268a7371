// Where the writers of klangvirke-wav and klangvirke-script must not be
// turned against their user or killed: a link another user planted in a
// shared folder, and a FIFO whose reader leaves early.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/run_program.h"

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

void PrintTo(Writer w, std::ostream* os) {
  *os << WriterText(w);
}

struct WriterRun {
  int status = -1;
  std::string err;
};

class WriterPaths : public ::testing::TestWithParam<Writer> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "klangvirke-paths-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The writer writes to path (dump sounds: path names the folder's
  // sound-1.wav); its exit status and standard error.
  WriterRun Write(const std::string& path) {
    std::string program = KLANGVIRKE_SCRIPT_PATH;
    std::vector<std::string> args;
    std::string script;
    switch (GetParam()) {
      case Writer::WavOutput:
        program = KLANGVIRKE_WAV_PATH;
        args = {"--rate", "44100", "--length", "1000", "-o", path};
        break;
      case Writer::ScriptSave:
        script = "save " + path + "\ndump messages\n";
        break;
      case Writer::ScriptDumpSounds:
        script = "click Button1\nwait 3000\ndump sounds " + fs::path(path).parent_path().string();
        break;
    }
    std::ofstream(dir_ / "script") << script;
    const auto run = klangvirke::testing::RunProgram(
        program, args,
        {(dir_ / "script").string(), (dir_ / "out").string(), (dir_ / "err").string()});
    // save tells what went wrong in a message box, as the window does.
    return {run.status, GetParam() == Writer::ScriptSave ? run.out : run.err};
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Target(const std::string& folder) const {
    return Path(folder + (GetParam() == Writer::ScriptSave ? "/out.klangvirke" : "/sound-1.wav"));
  }

  fs::path dir_;
};

// As root, a link the user nobody planted in a sticky folder anyone may
// write to, naming root's own file: the file is left as it was, and the
// writer says why on one line.
TEST_P(WriterPaths, DoNotFollowALinkAnotherUserPlantedInASharedFolder) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs root, to plant the link as another user";
  }
  fs::create_directory(dir_ / "victim");
  std::ofstream(dir_ / "victim" / "config") << "secret";
  ASSERT_EQ(chmod(Path("victim/config").c_str(), 0600), 0);
  fs::create_directory(dir_ / "sticky");
  ASSERT_EQ(chmod(Path("sticky").c_str(), 01777), 0);
  const std::string link = Target("sticky");
  const std::string victim = Path("victim/config");
  const int planted = klangvirke::testing::AsNobody(
      [&] { return symlink(victim.c_str(), link.c_str()) == 0 ? 0 : 1; });
  if (planted == klangvirke::testing::kCannot) {
    GTEST_SKIP() << "cannot become the user nobody";
  }
  ASSERT_EQ(planted, 0);
  const WriterRun run = Write(link);
  EXPECT_EQ(klangvirke::testing::ReadAll(victim), "secret");
  EXPECT_EQ(run.status, GetParam() == Writer::ScriptSave ? 0 : 1) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  const std::string why = GetParam() == Writer::ScriptSave
                              ? "følges ikke: en anden bruger har lagt det i en fælles mappe"
                              : "will not follow the symbolic link \"" + link + "\"";
  EXPECT_NE(run.err.find(why), std::string::npos) << run.err;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "sticky"), fs::directory_iterator()), 1);
  // The user's own link in the same folder is followed.
  ASSERT_EQ(unlink(link.c_str()), 0);
  ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);
  EXPECT_EQ(Write(link).status, 0);
  EXPECT_NE(klangvirke::testing::ReadAll(victim), "secret");
}

// A FIFO whose reader takes a little and leaves: a write error on one line
// and exit status 1, not the end of the program by SIGPIPE. (A lesson is
// too short to outlast the FIFO's buffer.)
class ReaderLeaving : public WriterPaths {};

TEST_P(ReaderLeaving, IsAWriteError) {
  fs::create_directory(dir_ / "readers");
  const std::string fifo = Target("readers");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::atomic<bool> done{false};
  std::thread reader([&] {
    // Opens the FIFO again each time the writer tried without a reader,
    // and after the first byte leaves for good.
    bool heard = false;
    while (!done && !heard) {
      const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      // A small buffer, so that the sound is still on its way.
      fcntl(fd, F_SETPIPE_SZ, 4096);
      for (int wait = 0; wait < 300 && !done && !heard; ++wait) {
        char byte = 0;
        heard = read(fd, &byte, 1) == 1;
        if (!heard) {
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
      }
      close(fd);
    }
  });
  WriterRun run;
  // The reader must be there when the writer opens the FIFO.
  for (int attempt = 0; attempt < 20; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    run = Write(fifo);
    if (run.err.find("No such device or address") == std::string::npos) {
      break;
    }
  }
  done = true;
  reader.join();
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_NE(run.err.find("cannot write \"" + fifo + "\": Broken pipe"), std::string::npos)
      << run.err;
}

std::string WriterName(const ::testing::TestParamInfo<Writer>& writer) {
  const char* names[] = {"wav", "save", "dumpsounds"};
  return names[static_cast<int>(writer.param)];
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterPaths,
                         ::testing::Values(Writer::WavOutput, Writer::ScriptSave,
                                           Writer::ScriptDumpSounds),
                         WriterName);
INSTANTIATE_TEST_SUITE_P(Writers, ReaderLeaving,
                         ::testing::Values(Writer::WavOutput, Writer::ScriptDumpSounds),
                         WriterName);

// Standard output is not a file the tool writes: a reader that leaves ends
// klangvirke-wav -o - by SIGPIPE, as it ends any program of a pipeline.
TEST(StandardOutput, AReaderLeavingEndsTheProgramBySigpipe) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  close(pipeEnds[0]);
  const std::string out = "/dev/fd/" + std::to_string(pipeEnds[1]);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeEnds[1], 1);
    signal(SIGPIPE, SIG_DFL);
    execl(KLANGVIRKE_WAV_PATH, KLANGVIRKE_WAV_PATH, "--length", "100", "-o", "-",
          static_cast<char*>(nullptr));
    _exit(126);
  }
  close(pipeEnds[1]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGPIPE);
}

}  // namespace
}  // namespace klangvirke
