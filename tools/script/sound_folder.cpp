/*
 * Creates a folder with its missing parents and can take the work back. Make records in made_ each
 * folder it creates, Wrote adds the files put there, and Undo removes the files and then the
 * folders. If Make created nothing, Undo does nothing, so files written to a folder that was
 * already there stay.
 */
#include "tools/script/sound_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/quoted.h"

namespace klangvirke::script {
namespace {

using platform::Quoted;

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') {
    path.pop_back();
  }
  return path;
}

// The folder above path, or "" for a path of one part.
std::string Parent(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) {
    return "";
  }
  // "/a" gives "/", not "", and "a//b" gives "a".
  return WithoutTrailingSlashes(path.substr(0, slash == 0 ? 1 : slash));
}

bool IsDanglingLink(const std::string& path) {
  struct stat link {};
  struct stat target {};
  // stat must come last, since errno is read for its failure.
  return lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) &&
         stat(path.c_str(), &target) != 0 && errno == ENOENT;
}

}  // namespace

std::optional<std::string> SoundFolder::Make(const std::string& directory) {
  const auto cannot = [&directory](int error) {
    return "cannot create " + Quoted(directory) + ": " + std::strerror(error);
  };
  // The folders that are missing, from the innermost out.
  std::vector<std::string> missing;
  // For a/b/c with only a present, this collects a/b/c and a/b; reversed, a/b is made first.
  for (std::string at = WithoutTrailingSlashes(directory); !at.empty(); at = Parent(at)) {
    struct stat info {};
    if (stat(at.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) {
        return cannot(ENOTDIR);
      }
      break;
    }
    if (errno != ENOENT) {
      return cannot(errno);
    }
    // stat reports such a link as missing, yet mkdir would fail on the name.
    if (IsDanglingLink(at)) {
      return Quoted(at) + " is a link to nothing";
    }
    missing.push_back(at);
    if (Parent(at) == at) {
      break;
    }
  }
  std::reverse(missing.begin(), missing.end());
  for (const std::string& folder : missing) {
    if (mkdir(folder.c_str(), 0777) != 0) {
      // Saved first, because the calls in Undo may change errno.
      const int error = errno;
      Undo();
      return cannot(error);
    }
    made_.push_back(folder);
  }
  return std::nullopt;
}

void SoundFolder::Wrote(const std::string& path) {
  written_.push_back(path);
}

void SoundFolder::Undo() {
  if (made_.empty()) {
    return;
  }
  for (const std::string& path : written_) {
    unlink(path.c_str());
  }
  // Innermost first, as rmdir removes only empty folders; one holding other files stays.
  for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder) {
    rmdir(folder->c_str());
  }
  made_.clear();
  written_.clear();
}

}  // namespace klangvirke::script
