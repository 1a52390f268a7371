// Runs one of the project's programs as a separate process, as a user or a
// script would, and collects what it printed.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace klangvirke::testing {

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a program printed, a line each, without the line ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when it did not exit normally
  std::string out;  // empty when standard output went elsewhere than outPath
  std::string err;
};

struct ProgramFiles {
  std::string stdinPath;  // empty: /dev/null
  std::string outPath;
  std::string errPath;
  bool readOut = true;  // false when outPath is not a file to read back (say /dev/full)
};

inline ProgramRun RunProgram(const std::string& program, std::vector<std::string> args,
                             const ProgramFiles& files) {
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (auto& arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(
      &actions, 0, files.stdinPath.empty() ? "/dev/null" : files.stdinPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, files.outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, files.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  ProgramRun result;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program;
    return result;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (files.readOut) {
    result.out = ReadAll(files.outPath);
  }
  result.err = ReadAll(files.errPath);
  return result;
}

}  // namespace klangvirke::testing
