#include "platform/file_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace klangvirke::platform {
namespace {

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Reason(std::string_view what, const std::string& path, int error) {
  return std::string(what) + " \"" + path + "\": " + std::strerror(error);
}

// A file made by mkstemp, removed again unless it has been renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& directory) {
    std::string pattern = directory + "/.klangvirke-wav-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = mkstemp(name.data());
    if (fd_ >= 0) {
      name_ = name.data();
    }
  }
  ~TemporaryFile() {
    Close();
    if (!name_.empty()) {
      unlink(name_.c_str());
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }

  // 0 when every byte is on disk, otherwise the errno of the failing step.
  int Write(std::span<const std::uint8_t> bytes) {
    // mkstemp makes the file readable by its owner alone; give it the
    // permissions any new file would get.
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(fd_, 0666 & ~mask) != 0) {
      return errno;
    }
    while (!bytes.empty()) {
      const ssize_t written = write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) {
        return errno;
      }
      if (written == 0) {
        return EIO;
      }
      bytes = bytes.subspan(written < 0 ? 0 : static_cast<std::size_t>(written));
    }
    if (fsync(fd_) != 0) {
      return errno;
    }
    return Close();
  }

  // 0 when renamed, otherwise the errno of rename.
  int RenameTo(const std::string& path) {
    if (std::rename(name_.c_str(), path.c_str()) != 0) {
      return errno;
    }
    name_.clear();
    return 0;
  }

 private:
  int Close() {
    if (fd_ < 0) {
      return 0;
    }
    const int result = close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

  int fd_ = -1;
  std::string name_;
};

}  // namespace

std::optional<std::string> WriteFileReplacing(const std::string& path,
                                              std::span<const std::uint8_t> bytes) {
  const std::string directory = DirectoryOf(path);
  TemporaryFile file(directory);
  if (!file.IsOpen()) {
    return Reason("cannot create a file in", directory, errno);
  }
  if (const int error = file.Write(bytes); error != 0) {
    return Reason("cannot write", path, error);
  }
  if (const int error = file.RenameTo(path); error != 0) {
    return Reason("cannot replace", path, error);
  }
  return std::nullopt;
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

}  // namespace klangvirke::platform
