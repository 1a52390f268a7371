// Starting one of the project's programs and waiting for it separately, for
// tests that act on it while it runs (a signal) or start it in a way
// RunProgram does not (standard output closed, more in its environment).
// The child starts with SIGINT, SIGTERM and SIGHUP at their default action,
// whatever the test runner set.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace klangvirke::testing {

struct StartOptions {
  std::string stdinPath = "/dev/null";
  std::string outPath;  // empty: standard output closed
  std::string errPath;
  std::vector<std::string> environment;  // "NAME=value", over the test's own
};

// The process id, or -1 when it could not be started.
inline pid_t StartProgram(const std::string& program, std::vector<std::string> args,
                          const StartOptions& options) {
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (auto& arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  std::vector<std::string> environment;
  const auto replaced = [&options](const std::string& entry) {
    for (const std::string& added : options.environment) {
      if (entry.substr(0, entry.find('=') + 1) == added.substr(0, added.find('=') + 1)) {
        return true;
      }
    }
    return false;
  };
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!replaced(*entry)) {
      environment.emplace_back(*entry);
    }
  }
  for (const std::string& added : options.environment) {
    environment.push_back(added);
  }
  std::vector<char*> envp;
  for (auto& entry : environment) {
    envp.push_back(entry.data());
  }
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, options.stdinPath.c_str(), O_RDONLY, 0);
  if (options.outPath.empty()) {
    posix_spawn_file_actions_addclose(&actions, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, options.outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  posix_spawn_file_actions_addopen(&actions, 2, options.errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Every signal does its default in the program, whatever the test's
  // runner ignores.
  sigset_t defaults;
  sigfillset(&defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(spawned);
    return -1;
  }
  return pid;
}

struct ProgramEnd {
  int status = -1;  // the exit status, or -1 when it did not exit
  int signal = 0;   // the signal that ended it, or 0
};

inline ProgramEnd WaitForProgram(pid_t pid) {
  ProgramEnd end;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid) {
    if (WIFEXITED(status)) {
      end.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
      end.signal = WTERMSIG(status);
    }
  }
  return end;
}

}  // namespace klangvirke::testing
