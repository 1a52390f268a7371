/*
 * Calls WriteOutputFile on paths in a fresh temporary folder and checks what it leaves behind. An
 * empty result means success; otherwise the failure names the step that went wrong, the errno and
 * the path. Besides the bytes and the mode of the target, many tests compare the full list of
 * names in the folder, because a forgotten temporary file would show up there as an extra name.
 * Cases that need another user, a full disk or a fatal signal run in a child process, which
 * reports back with a small exit number or by the signal that ended it. Where the machine cannot
 * provide the setting, the test skips itself.
 */
#include "platform/file_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"

namespace klangvirke::platform {
namespace {

namespace fs = std::filesystem;
using klangvirke::testing::kCannot;

// Takes the characters without a terminating zero, so "new" gives exactly three bytes.
std::vector<std::uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// A file that cannot be opened reads as an empty string, the same as an empty file. The tests
// therefore compare with text that is not empty, so that a missing file fails the comparison.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Uses lstat, not stat, so a symbolic link reports itself and not the file it names; the S_ISLNK
// checks rest on that. The result holds the file type as well as the permissions, which is why
// callers mask it with 07777 before comparing permissions. When lstat fails, the result is 0 and
// the failure is already recorded.
mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
  return info.st_mode;
}

// Gives each test a folder of its own, so that Names() can be compared with an exact set: whatever
// is in the folder was put there by the test or by the code under test.
class FileOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "klangvirke-output-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so the pattern has to be a writable string,
    // and it holds the real folder name only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  // remove_all deletes symbolic links themselves and does not follow them, so links made by a test
  // cannot lead it out of the folder.
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // The unnamed stream is closed at the end of its statement, so the text is in the file before
  // chmod runs. Setting the mode afterwards gives exactly the bits asked for whatever the umask
  // is, and lets a read-only file such as 0444 be filled first.
  void Put(const std::string& name, const std::string& text, mode_t mode = 0644) const {
    std::ofstream(Path(name), std::ios::binary) << text;
    chmod(Path(name).c_str(), mode);
  }
  // Lists the direct entries only, without looking into subfolders. A link counts under its own
  // name, even when it leads nowhere. A set makes the comparison independent of the order in which
  // the folder is read.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  fs::path dir_;
};

TEST_F(FileOutput, ANewFileGetsThePermissionsOfAnyNewFile) {
  EXPECT_EQ(WriteOutputFile(Path("new.wav"), Bytes("sound")), std::nullopt);
  EXPECT_EQ(ReadAll(Path("new.wav")), "sound");
  // The umask can only be read by setting it, so it is set to 0 and put back at once. With a umask
  // of 022 the expected mode is 0666 & ~022 = 0644.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(ModeOf(Path("new.wav")) & 07777, 0666 & ~mask);
  EXPECT_EQ(Names(), std::set<std::string>{"new.wav"});
}

TEST_F(FileOutput, AnExistingFileIsReplacedWholeAndKeepsItsMode) {
  // None of these modes is 0644, which a new file gets under the common umask 022, so a
  // replacement that forgot to copy the old mode would be noticed.
  for (const mode_t mode : {0600, 0640, 0755, 0604}) {
    SCOPED_TRACE(mode);
    // The old text is longer than the new one: bytes written over it without cutting the file
    // short would leave a tail for ReadAll to find.
    Put("old.wav", "an older and longer sound", mode);
    EXPECT_EQ(WriteOutputFile(Path("old.wav"), Bytes("new")), std::nullopt);
    EXPECT_EQ(ReadAll(Path("old.wav")), "new");
    EXPECT_EQ(ModeOf(Path("old.wav")) & 07777, mode);
    EXPECT_EQ(Names(), std::set<std::string>{"old.wav"});
  }
}

TEST_F(FileOutput, ASymbolicLinkIsFollowedToTheFileItNames) {
  fs::create_directory(dir_ / "sub");
  struct Case {
    const char* name;
    std::string link;    // what is written
    std::string target;  // the file that gets the bytes
  };
  Put("sub/target.wav", "old");
  fs::create_symlink(dir_ / "sub" / "target.wav", dir_ / "absolute.wav");
  // A relative target is read from the folder the link lies in, not from the working directory of
  // the process. So "../sub/missing.wav" inside sub leads back to sub/missing.wav, a file that
  // does not exist until the write creates it.
  fs::create_symlink("sub/target.wav", dir_ / "relative.wav");
  fs::create_symlink("relative.wav", dir_ / "chain.wav");
  fs::create_symlink("../sub/missing.wav", dir_ / "sub" / "dangling.wav");
  const Case cases[] = {
      {"absolute", Path("absolute.wav"), Path("sub/target.wav")},
      {"relative", Path("relative.wav"), Path("sub/target.wav")},
      {"link to a link", Path("chain.wav"), Path("sub/target.wav")},
      {"to a file not there yet", Path("sub/dangling.wav"), Path("sub/missing.wav")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three of the cases share one target, so each writes its own text; otherwise the bytes left
    // by the case before could make a failed write look right.
    const std::string text = std::string("through ") + c.name;
    EXPECT_EQ(WriteOutputFile(c.link, Bytes(text)), std::nullopt);
    // Replacing the link itself with a regular file would also make the bytes readable through it.
    // This check tells the two apart.
    EXPECT_TRUE(S_ISLNK(ModeOf(c.link)));
    EXPECT_EQ(ReadAll(c.target), text);
  }
  EXPECT_EQ(Names(), (std::set<std::string>{"sub", "absolute.wav", "relative.wav", "chain.wav"}));
  // A temporary file for a linked target may be made in the target's folder, so sub is listed too.
  // Names() does not look inside it.
  std::set<std::string> inSub;
  for (const auto& entry : fs::directory_iterator(dir_ / "sub")) {
    inSub.insert(entry.path().filename().string());
  }
  EXPECT_EQ(inSub, (std::set<std::string>{"target.wav", "dangling.wav", "missing.wav"}));
}

TEST_F(FileOutput, ALoopOfLinksIsAnErrorAndWritesNothing) {
  fs::create_symlink("b.wav", dir_ / "a.wav");
  fs::create_symlink("a.wav", dir_ / "b.wav");
  // The two links name each other, so following them never reaches a file. The failure must come
  // while the path is being resolved, before anything is created.
  const auto failure = WriteOutputFile(Path("a.wav"), Bytes("x"));
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->step, WriteFailure::Step::Resolve);
  EXPECT_EQ(failure->error, ELOOP);
  EXPECT_EQ(Names(), (std::set<std::string>{"a.wav", "b.wav"}));
}

TEST_F(FileOutput, ADirectoryIsNotReplaced) {
  fs::create_directory(dir_ / "taken");
  const auto failure = WriteOutputFile(Path("taken"), Bytes("x"));
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->step, WriteFailure::Step::NotAFile);
  EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
  EXPECT_EQ(Names(), std::set<std::string>{"taken"});
}

TEST_F(FileOutput, AFifoIsWrittenForItsReader) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  // Without O_NONBLOCK this open would wait for a writer, and the writer is this same thread a
  // line later. The 16 bytes fit in the pipe's buffer, so the write can finish before anything is
  // read.
  const int reader = open(Path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(WriteOutputFile(Path("fifo"), Bytes("through the pipe")), std::nullopt);
  char buffer[64] = {};
  const ssize_t got = read(reader, buffer, sizeof buffer);
  close(reader);
  // read gives -1 on error, which must not be turned into a length; it becomes an empty string and
  // fails the comparison.
  EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0), "through the pipe");
  EXPECT_TRUE(S_ISFIFO(ModeOf(Path("fifo"))));
  EXPECT_EQ(Names(), std::set<std::string>{"fifo"});
}

TEST_F(FileOutput, AFifoWithoutAReaderIsAnErrorNotAWait) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  // ENXIO is what the kernel answers when a FIFO without a reader is opened for writing with
  // O_NONBLOCK. A blocking open would hang the test here.
  const auto failure = WriteOutputFile(Path("fifo"), Bytes("nobody listens"));
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->step, WriteFailure::Step::Write);
  EXPECT_EQ(failure->error, ENXIO);
  EXPECT_TRUE(S_ISFIFO(ModeOf(Path("fifo"))));
}

// Device nodes like /dev/null and /dev/full, made here rather than touching
// the real /dev.
TEST_F(FileOutput, ADeviceIsWrittenDirectlyAndItsErrorsReported) {
  // Making device nodes takes privileges that even root may lack in a container. The || stops at
  // the first failure, so errno belongs to the call that failed.
  if (mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      mknod(Path("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "cannot make device nodes here: " << std::strerror(errno);
  }
  // On a file system mounted with nodev the nodes can be made but not opened, so one is tried
  // before the real checks.
  const int probe = open(Path("null").c_str(), O_WRONLY);
  if (probe < 0) {
    GTEST_SKIP() << "device nodes cannot be opened here (nodev?)";
  }
  close(probe);
  EXPECT_EQ(WriteOutputFile(Path("null"), Bytes("gone")), std::nullopt);
  const auto failure = WriteOutputFile(Path("full"), Bytes("no room"));
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->step, WriteFailure::Step::Write);
  EXPECT_EQ(failure->error, ENOSPC);
  EXPECT_NE(EnglishLine(*failure).find("No space left on device"), std::string::npos);
  EXPECT_TRUE(S_ISCHR(ModeOf(Path("null"))));
  EXPECT_TRUE(S_ISCHR(ModeOf(Path("full"))));
  EXPECT_EQ(Names(), (std::set<std::string>{"null", "full"}));
}

// The rule is the kernel's: as root every file may be written, so the check
// runs as the user nobody in a child process.
TEST_F(FileOutput, AFileTheUserMayNotWriteIsRefusedAndLeftAlone) {
  // Without root the ordinary permission check already applies to this process, so a read-only
  // file of its own is enough and no child is needed.
  if (geteuid() != 0) {
    Put("mine.wav", "keep me", 0444);
    const auto failure = WriteOutputFile(Path("mine.wav"), Bytes("x"));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->step, WriteFailure::Step::NotWritable);
    EXPECT_EQ(ReadAll(Path("mine.wav")), "keep me");
    return;
  }
  using klangvirke::testing::kNobody;
  // mkdtemp makes the folder with mode 0700 for its creator. Given to nobody, the folder can be
  // entered and written by the child, so the refusal below can only come from the file's own mode.
  ASSERT_EQ(chown(dir_.c_str(), kNobody, kNobody), 0);
  Put("protected.wav", "keep me", 0444);
  Put("open.wav", "replace me", 0644);
  for (const char* name : {"protected.wav", "open.wav"}) {
    ASSERT_EQ(chown(Path(name).c_str(), kNobody, kNobody), 0);
  }
  const std::string protectedPath = Path("protected.wav");
  const std::string openPath = Path("open.wav");
  // The child answers with a number, since an expectation that failed there would not be counted
  // here: 0 when both writes went as they should, 1 when the protected file was not refused with
  // EACCES, 2 when the writable file could not be written.
  const int result = klangvirke::testing::AsNobody([&] {
    const auto refused = WriteOutputFile(protectedPath, Bytes("x"));
    if (!refused || refused->step != WriteFailure::Step::NotWritable || refused->error != EACCES) {
      return 1;
    }
    // The same user writes a file that is theirs to write.
    return WriteOutputFile(openPath, Bytes("replaced")) ? 2 : 0;
  });
  if (result == kCannot) {
    GTEST_SKIP() << "cannot become the user nobody";
  }
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadAll(Path("protected.wav")), "keep me");
  EXPECT_EQ(ModeOf(Path("protected.wav")) & 07777, 0444);
  EXPECT_EQ(ReadAll(Path("open.wav")), "replaced");
  EXPECT_EQ(Names(), (std::set<std::string>{"protected.wav", "open.wav"}));
}

TEST_F(FileOutput, RootReplacingAUsersFileLeavesItTheirs) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "only root can give a file to another user";
  }
  Put("theirs.wav", "old", 0640);
  ASSERT_EQ(
      chown(Path("theirs.wav").c_str(), klangvirke::testing::kNobody, klangvirke::testing::kNobody),
      0);
  // A file replaced by a newly created one would belong to root, the writer. Owner, group and mode
  // must all be carried over from the old file.
  EXPECT_EQ(WriteOutputFile(Path("theirs.wav"), Bytes("new")), std::nullopt);
  struct stat info {};
  ASSERT_EQ(stat(Path("theirs.wav").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, klangvirke::testing::kNobody);
  EXPECT_EQ(info.st_gid, klangvirke::testing::kNobody);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A full disk: a 16 kB tmpfs of the child's own.
TEST_F(FileOutput, AFullDiskLeavesTheOldFileAndNoTemporaryFile) {
  const std::string dir = dir_.string();
  const int result = klangvirke::testing::WithSmallDisk(dir, 16, [&dir] {
    { std::ofstream(dir + "/old.wav") << "the old sound"; }
    // 100000 bytes cannot fit on a disk of 16 kB, while the short old file does. The old sound
    // must outlive the failed write, so it may not be cut short or removed before the new bytes
    // are all stored.
    const auto failure = WriteOutputFile(dir + "/old.wav", std::vector<std::uint8_t>(100000, 128));
    if (!failure || failure->step != WriteFailure::Step::Write || failure->error != ENOSPC) {
      return 1;
    }
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
      names.insert(entry.path().filename().string());
    }
    if (names != std::set<std::string>{"old.wav"}) {
      return 2;
    }
    std::ifstream in(dir + "/old.wav");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return text == "the old sound" ? 0 : 3;
  });
  if (result == kCannot) {
    GTEST_SKIP() << "no private mount namespace here";
  }
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(Names().empty());  // the tmpfs was the child's alone
}

// A symbolic link in a shared folder is followed only where the kernel
// would follow it (fs.protected_symlinks): a link another user planted in a
// sticky folder anyone may write to is refused, and the file it names is
// left alone. The owners need root to set up; the writer is root or nobody.
TEST_F(FileOutput, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "only root can give links and folders to other users";
  }
  using klangvirke::testing::kNobody;
  constexpr uid_t kRoot = 0;
  struct Case {
    const char* what;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    uid_t writer;
    bool followed;
  };
  // A link is refused only when the folder is both sticky and writable by anyone, and the link's
  // owner is neither the writer nor the folder's owner. The first two rows meet all of this. Each
  // later row breaks one condition: the writer owns the link, the folder's owner owns it, the
  // folder lacks the sticky bit (0777), or others may not write to it (01755).
  const Case cases[] = {
      {"planted for root in a root folder", 01777, kRoot, kNobody, kRoot, false},
      {"planted for nobody in a folder of nobody", 01777, kNobody, kRoot, kNobody, false},
      {"the writer's own link", 01777, kRoot, kNobody, kNobody, true},
      {"the folder owner's link", 01777, kRoot, kRoot, kNobody, true},
      {"a folder that is not sticky", 0777, kRoot, kNobody, kRoot, true},
      {"a sticky folder only its owner writes", 01755, kNobody, kNobody, kRoot, true},
  };
  // The folder starts as 0700, and the writer nobody has to be able to pass through it to reach
  // the link.
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_ / "shared");
    fs::remove_all(dir_ / "victim");
    fs::create_directory(dir_ / "victim");
    // Both the victim folder and its file are open to everyone, so ordinary permissions never
    // stand in the way and a refusal can only come from the rule about links. chmod is needed
    // because the umask limits the mode of a newly created folder.
    ASSERT_EQ(chmod(Path("victim").c_str(), 0777), 0);
    Put("victim/config", "secret", 0666);
    fs::create_directory(dir_ / "shared");
    fs::create_symlink(dir_ / "victim" / "config", dir_ / "shared" / "out.wav");
    // lchown changes the owner of the link itself; chown would follow it and change the config
    // file instead.
    ASSERT_EQ(lchown(Path("shared/out.wav").c_str(), c.linkOwner, c.linkOwner), 0);
    ASSERT_EQ(chown(Path("shared").c_str(), c.folderOwner, c.folderOwner), 0);
    ASSERT_EQ(chmod(Path("shared").c_str(), c.folderMode), 0);
    const std::string link = Path("shared/out.wav");
    // Gives 0 when the link was followed, 1 when it was refused as an unsafe link with the link's
    // own path and EACCES, and 2 for any other failure. Since only 0 or 1 is expected below, a 2
    // fails every case.
    const auto write = [&link] {
      const auto failure = WriteOutputFile(link, Bytes("a sound"));
      if (!failure) {
        return 0;
      }
      const bool refused = failure->step == WriteFailure::Step::UnsafeLink &&
                           failure->path == link && failure->error == EACCES;
      return refused ? 1 : 2;
    };
    const int result = c.writer == kRoot ? write() : klangvirke::testing::AsNobody(write);
    if (result == kCannot) {
      GTEST_SKIP() << "cannot become the user nobody";
    }
    EXPECT_EQ(result, c.followed ? 0 : 1);
    EXPECT_EQ(ReadAll(Path("victim/config")), c.followed ? "a sound" : "secret");
    // Names from both folders are gathered in one set, so a temporary file left beside the link or
    // beside its target is found either way.
    std::set<std::string> left;
    for (const char* folder : {"shared", "victim"}) {
      for (const auto& entry : fs::directory_iterator(dir_ / folder)) {
        left.insert(entry.path().filename().string());
      }
    }
    EXPECT_EQ(left, (std::set<std::string>{"out.wav", "config"}));
  }
}

// A FIFO whose reader leaves early is a write error, and the program that
// wrote goes on: SIGPIPE does not end it.
TEST_F(FileOutput, AFifoWhoseReaderLeavesIsAWriteError) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  const std::string fifo = Path("fifo");
  // The reader takes one byte and leaves, while a megabyte is on its way.
  std::thread reader([&fifo] {
    // This open waits until the writer has opened the other end.
    const int fd = open(fifo.c_str(), O_RDONLY);
    char byte = 0;
    EXPECT_EQ(read(fd, &byte, 1), 1);
    close(fd);
  });
  std::optional<WriteFailure> failure;
  // Until the reader thread has reached its open, each attempt ends with ENXIO. At 10 ms between
  // attempts, 500 of them give it about five seconds.
  for (int attempt = 0; attempt < 500; ++attempt) {
    // 1 << 20 bytes are far more than a pipe holds by default, so the write cannot finish into the
    // buffer and is still under way when the reader leaves.
    failure = WriteOutputFile(fifo, std::vector<std::uint8_t>(1 << 20, 128));
    if (!failure || failure->error != ENXIO) {
      break;  // the reader was there
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Joined before the first ASSERT, because leaving the test with the thread still joinable would
  // end the whole program.
  reader.join();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->step, WriteFailure::Step::Write);
  EXPECT_EQ(failure->error, EPIPE);
  EXPECT_EQ(EnglishLine(*failure), "cannot write \"" + fifo + "\": Broken pipe");
  // No SIGPIPE is left pending to end the program later.
  sigset_t pending;
  sigpending(&pending);
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
}

// A signal that ends the program while the temporary file stands removes it
// first: here the file size limit (SIGXFSZ), in a child of its own.
TEST_F(FileOutput, TheSizeLimitEndsTheProgramButLeavesNoTemporaryFile) {
  Put("old.wav", "the old sound");
  const std::string path = Path("old.wav");
  const pid_t pid = fork();
  if (pid == 0) {
    // Set after the fork, so the limit binds the child alone. The write of 100000 bytes crosses
    // 4096 partway, while the temporary file exists.
    const struct rlimit limit { 4096, 4096 };
    setrlimit(RLIMIT_FSIZE, &limit);
    WriteOutputFile(path, std::vector<std::uint8_t>(100000, 128));
    _exit(0);  // not reached: SIGXFSZ ends the child
  }
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // The child must die of the signal itself, not exit with a number after cleaning up, so that its
  // parent can see the true cause.
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  EXPECT_EQ(Names(), std::set<std::string>{"old.wav"});
  EXPECT_EQ(ReadAll(path), "the old sound");
}

// Only while a file is written are the signals the program's: before and
// after, every signal does what it did.
TEST_F(FileOutput, TheSignalsAreAsTheyWereOnceTheFileIsWritten) {
  // SIGUSR2 is ignored beforehand so that the test also covers a signal that was not at its
  // default: resetting everything to SIG_DFL afterwards would pass the loop below but fail the
  // last check.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGUSR2, &ignore, &before), 0);
  EXPECT_EQ(WriteOutputFile(Path("a.wav"), Bytes("a")), std::nullopt);
  // Expects the test program to have been started with the default action for these signals.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ, SIGUSR1, SIGRTMIN}) {
    struct sigaction now {};
    ASSERT_EQ(sigaction(signal, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << strsignal(signal);
  }
  struct sigaction now {};
  // Puts the old action back and reads the one in force until now in a single call.
  ASSERT_EQ(sigaction(SIGUSR2, &before, &now), 0);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
}

TEST(FileOutputLines, APathStaysOnOneLineInBothLanguages) {
  // The path holds a newline and quotation marks. The newline is shown as \x0a and each quotation
  // mark gets a backslash, so the message stays on one line; the b after \x0a is the path's own
  // letter.
  const WriteFailure failure{WriteFailure::Step::CreateTemporary, "/tmp/a\nb \"c\"", ENOENT};
  EXPECT_EQ(EnglishLine(failure),
            R"(cannot create a file in "/tmp/a\x0ab \"c\"": No such file or directory)");
  EXPECT_EQ(LineInLanguage(failure),
            R"(der kan ikke laves en fil i mappen "/tmp/a\x0ab \"c\"": filen eller mappen )"
            "findes ikke");
  const WriteFailure full{WriteFailure::Step::Write, "lyd.wav", ENOSPC};
  EXPECT_EQ(LineInLanguage(full), R"("lyd.wav" kan ikke skrives: disken er fuld)");
  // For this step and for UnsafeLink the sentence itself gives the reason, so no text for the
  // errno follows.
  const WriteFailure refused{WriteFailure::Step::NotWritable, "lyd.wav", EACCES};
  EXPECT_EQ(LineInLanguage(refused), R"(du har ikke lov til at skrive i "lyd.wav")");
  const WriteFailure planted{WriteFailure::Step::UnsafeLink, "/tmp/lyd.wav", EACCES};
  EXPECT_EQ(EnglishLine(planted),
            R"(will not follow the symbolic link "/tmp/lyd.wav": another user put it in a )"
            "shared folder that anyone may write to");
  EXPECT_EQ(LineInLanguage(planted),
            R"(det symbolske link "/tmp/lyd.wav" følges ikke: en anden bruger har lagt det i )"
            "en fælles mappe, som alle må skrive i");
}

}  // namespace
}  // namespace klangvirke::platform
