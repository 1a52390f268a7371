// Running a piece of a test in a child process that has something the test
// process must not have itself: a small tmpfs of its own (a full disk that
// no other process sees), or the rights of an ordinary user when the tests
// run as root. The child's result is its exit status; kCannot means the
// machine does not allow it, and the test skips.
#pragma once

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace klangvirke::testing {

inline constexpr int kCannot = 77;
inline constexpr uid_t kNobody = 65534;

// Runs body in a child; its result, kCannot when setUp failed, or -1 when the
// child did not end normally.
inline int InChild(const std::function<bool()>& setUp, const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    _exit(setUp() ? body() : kCannot);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

// body runs with a tmpfs of sizeKiB mounted on directory, in a mount
// namespace of the child's own: the mount is gone when the child ends and
// never seen by any other process.
inline int WithSmallDisk(const std::string& directory, int sizeKiB,
                         const std::function<int()>& body) {
  return InChild(
      [&] {
        const std::string options = "size=" + std::to_string(sizeKiB) + "k";
        return unshare(CLONE_NEWNS) == 0 &&
               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", directory.c_str(), "tmpfs", 0, options.c_str()) == 0;
      },
      body);
}

// body runs as the user nobody, when the tests run as root.
inline int AsNobody(const std::function<int()>& body) {
  return InChild(
      [] {
        return geteuid() == 0 && setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 &&
               setuid(kNobody) == 0;
      },
      body);
}

}  // namespace klangvirke::testing
