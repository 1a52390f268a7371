#include "platform/file_output.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <variant>
#include <vector>

#include "platform/danish_errors.h"
#include "platform/quoted.h"
#include "platform/removed_on_signals.h"

namespace klangvirke::platform {
namespace {

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

WriteFailure Failure(WriteFailure::Step step, std::string path, int error) {
  return WriteFailure{step, std::move(path), error};
}

// 0 when every byte was written, otherwise the errno of the failing write.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written < 0) {
      return errno;
    }
    if (written == 0) {
      return EIO;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return 0;
}

// A new file made by mkstemp next to the file it will replace; removed
// again unless it has been renamed into place, also when a signal ends the
// program meanwhile.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& directory) {
    std::string pattern = directory + "/.klangvirke-XXXXXX";
    const FileRemovedOnSignals::Held held;
    fd_ = mkstemp(pattern.data());
    if (fd_ >= 0) {
      name_ = pattern;
      onSignals_.Name(name_.c_str());
    }
  }
  ~TemporaryFile() {
    if (fd_ >= 0) {
      close(fd_);
    }
    if (!name_.empty()) {
      const FileRemovedOnSignals::Held held;
      unlink(name_.c_str());
      onSignals_.Forget();
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }

  // The mode and owner the file will have; an owner the user may not give
  // away is left as it is.
  int Take(mode_t mode, const struct stat* existing) {
    if (existing != nullptr && fchown(fd_, existing->st_uid, existing->st_gid) != 0) {
      // Only the mode is kept then.
    }
    return fchmod(fd_, mode) == 0 ? 0 : errno;
  }

  // 0 when every byte is on disk, otherwise the errno of the failing step.
  int Write(std::span<const std::uint8_t> bytes) {
    if (const int error = WriteAll(fd_, bytes); error != 0) {
      return error;
    }
    if (fsync(fd_) != 0) {
      return errno;
    }
    const int closed = close(fd_);
    fd_ = -1;
    return closed == 0 ? 0 : errno;
  }

  // 0 when renamed, otherwise the errno of rename.
  int RenameTo(const std::string& path) {
    const FileRemovedOnSignals::Held held;
    if (std::rename(name_.c_str(), path.c_str()) != 0) {
      return errno;
    }
    name_.clear();
    onSignals_.Forget();
    return 0;
  }

 private:
  FileRemovedOnSignals onSignals_;
  int fd_ = -1;
  std::string name_;
};

// While it lives, a write to a pipe or FIFO whose reader has gone fails with
// EPIPE instead of ending the program by SIGPIPE: the signal is held back on
// this thread, and one that the writes raised is taken off again.
class SigpipeAsError {
 public:
  SigpipeAsError() {
    sigemptyset(&sigpipe_);
    sigaddset(&sigpipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &sigpipe_, &before_);
  }
  ~SigpipeAsError() {
    sigset_t pending;
    sigpending(&pending);
    if (!pendingBefore_ && sigismember(&pending, SIGPIPE) == 1) {
      const struct timespec now {};
      while (sigtimedwait(&sigpipe_, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  SigpipeAsError(const SigpipeAsError&) = delete;
  SigpipeAsError& operator=(const SigpipeAsError&) = delete;

 private:
  sigset_t sigpipe_;
  sigset_t before_;
  bool pendingBefore_ = false;
};

// Whether the kernel would follow the symbolic link at path, whose lstat is
// link, for this user (fs.protected_symlinks): not when it lies in a
// sticky folder that anyone may write to (such as /tmp) and belongs neither
// to the user nor to the folder's owner, since another user may have
// planted it there to make this one write over a file of their choosing.
bool MayFollow(const std::string& path, const struct stat& link) {
  struct stat folder {};
  if (stat(DirectoryOf(path).c_str(), &folder) != 0) {
    return false;
  }
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

// The file a path names once every symbolic link on its last part is
// followed: links to links are followed too, and a link to a file that does
// not exist yet names that file.
std::variant<std::string, WriteFailure> FollowLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info {};
    if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      return current;  // what is missing or unreachable is reported later
    }
    if (!MayFollow(current, info)) {
      return Failure(WriteFailure::Step::UnsafeLink, current, EACCES);
    }
    std::vector<char> target(static_cast<std::size_t>(info.st_size) + 2);
    const ssize_t length = readlink(current.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
      return Failure(WriteFailure::Step::Resolve, current, length < 0 ? errno : EIO);
    }
    const std::string named(target.data(), static_cast<std::size_t>(length));
    current = named.starts_with('/') ? named : DirectoryOf(current) + "/" + named;
  }
  return Failure(WriteFailure::Step::Resolve, path, ELOOP);
}

std::optional<WriteFailure> WriteDirectly(const std::string& path,
                                          std::span<const std::uint8_t> bytes) {
  // O_NONBLOCK makes a FIFO without a reader an error (ENXIO) instead of a
  // wait; it is cleared again for the writes.
  const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return Failure(WriteFailure::Step::Write, path, errno);
  }
  int error = fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 ? 0 : errno;
  if (error == 0) {
    const SigpipeAsError sigpipe;
    error = WriteAll(fd, bytes);
  }
  // Devices and FIFOs that cannot be synchronised say so with EINVAL.
  if (error == 0 && fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
    error = errno;
  }
  if (close(fd) != 0 && error == 0) {
    error = errno;
  }
  if (error != 0) {
    return Failure(WriteFailure::Step::Write, path, error);
  }
  return std::nullopt;
}

std::optional<WriteFailure> ReplaceFile(const std::string& path,
                                        std::span<const std::uint8_t> bytes,
                                        const struct stat* existing) {
  const std::string directory = DirectoryOf(path);
  TemporaryFile file(directory);
  if (!file.IsOpen()) {
    return Failure(WriteFailure::Step::CreateTemporary, directory, errno);
  }
  mode_t mode = 0;
  if (existing != nullptr) {
    mode = existing->st_mode & 07777;
  } else {
    // mkstemp makes the file readable by its owner alone; a new file gets
    // the permissions any new file would get.
    mode = umask(0);
    umask(mode);
    mode = 0666 & ~mode;
  }
  if (const int error = file.Take(mode, existing); error != 0) {
    return Failure(WriteFailure::Step::Write, path, error);
  }
  if (const int error = file.Write(bytes); error != 0) {
    return Failure(WriteFailure::Step::Write, path, error);
  }
  if (const int error = file.RenameTo(path); error != 0) {
    return Failure(WriteFailure::Step::Replace, path, error);
  }
  return std::nullopt;
}

}  // namespace

std::optional<WriteFailure> WriteOutputFile(const std::string& path,
                                            std::span<const std::uint8_t> bytes) {
  auto followed = FollowLinks(path);
  if (auto* failure = std::get_if<WriteFailure>(&followed)) {
    return *failure;
  }
  const std::string& target = std::get<std::string>(followed);
  struct stat info {};
  if (stat(target.c_str(), &info) != 0) {
    if (errno == ENOENT) {
      return ReplaceFile(target, bytes, nullptr);
    }
    return Failure(WriteFailure::Step::Resolve, target, errno);
  }
  if (S_ISDIR(info.st_mode)) {
    return Failure(WriteFailure::Step::NotAFile, target, EISDIR);
  }
  if (!S_ISREG(info.st_mode)) {
    return WriteDirectly(target, bytes);
  }
  if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    return Failure(WriteFailure::Step::NotWritable, target, errno);
  }
  return ReplaceFile(target, bytes, &info);
}

std::string EnglishLine(const WriteFailure& failure) {
  const char* what = "cannot write";
  switch (failure.step) {
    case WriteFailure::Step::Resolve:
      what = "cannot reach";
      break;
    case WriteFailure::Step::UnsafeLink:
      return "will not follow the symbolic link " + Quoted(failure.path) +
             ": another user put it in a shared folder that anyone may write to";
    case WriteFailure::Step::NotWritable:
      what = "may not write";
      break;
    case WriteFailure::Step::NotAFile:
      what = "cannot write a file over the directory";
      break;
    case WriteFailure::Step::CreateTemporary:
      what = "cannot create a file in";
      break;
    case WriteFailure::Step::Write:
      break;
    case WriteFailure::Step::Replace:
      what = "cannot replace";
      break;
  }
  return std::string(what) + " " + Quoted(failure.path) + ": " + std::strerror(failure.error);
}

std::string LineInLanguage(const WriteFailure& failure, const Texts& texts) {
  const std::string path = Quoted(failure.path);
  const std::string reason = DanishReason(failure.error, texts);
  const auto line = [&](const char* source) {
    return texts.Translate(kFileErrorContext, source, {path, reason});
  };
  switch (failure.step) {
    case WriteFailure::Step::Resolve:
      return line(KLANGVIRKE_TEXT("FileErrors", "%1 kan ikke nås: %2"));
    case WriteFailure::Step::UnsafeLink:
      return line(KLANGVIRKE_TEXT("FileErrors",
                                  "det symbolske link %1 følges ikke: en anden bruger har lagt det "
                                  "i en fælles mappe, som alle må skrive i"));
    case WriteFailure::Step::NotWritable:
      return line(KLANGVIRKE_TEXT("FileErrors", "du har ikke lov til at skrive i %1"));
    case WriteFailure::Step::NotAFile:
      return line(KLANGVIRKE_TEXT("FileErrors", "%1 er en mappe, ikke en fil"));
    case WriteFailure::Step::CreateTemporary:
      return line(KLANGVIRKE_TEXT("FileErrors", "der kan ikke laves en fil i mappen %1: %2"));
    case WriteFailure::Step::Write:
      break;
    case WriteFailure::Step::Replace:
      return line(KLANGVIRKE_TEXT("FileErrors", "%1 kan ikke erstattes: %2"));
  }
  return line(KLANGVIRKE_TEXT("FileErrors", "%1 kan ikke skrives: %2"));
}

std::optional<std::string> WriteToStandardOutput(std::span<const std::uint8_t> bytes) {
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
                       std::fflush(stdout) == 0;
  if (!written) {
    return std::string("cannot write to standard output: ") +
           (errno != 0 ? std::strerror(errno) : "write error");
  }
  return std::nullopt;
}

int PrintInformation(std::string_view program, std::string_view text) {
  const auto problem =
      WriteToStandardOutput({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  if (problem) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(),
                 problem->c_str());
    return 1;
  }
  return 0;
}

}  // namespace klangvirke::platform
