#include "platform/removed_on_signals.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <vector>

namespace klangvirke::platform {
namespace {

// The file to remove, for the handler: a fixed buffer, since a handler may
// not allocate, and a flag saying that it names a file. The flag is set
// only once the name is complete.
char fileName[8192];
std::atomic<bool> fileNamed{false};
// Whether a FileRemovedOnSignals lives.
std::atomic<bool> inUse{false};

static_assert(std::atomic<bool>::is_always_lock_free);

// The signals whose default action ends the program. Those a fault raises
// (SIGSEGV and the like) are handled as well but never held back: held,
// the kernel would end the program without the handler.
const std::vector<int>& EndingSignals() {
  static const std::vector<int> signals = [] {
    std::vector<int> list = {SIGHUP,  SIGINT,  SIGQUIT,   SIGUSR1, SIGUSR2, SIGPIPE,
                             SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM,
                             SIGPROF, SIGIO,   SIGPWR,    SIGILL,  SIGTRAP, SIGABRT,
                             SIGBUS,  SIGFPE,  SIGSEGV,   SIGSYS};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
      list.push_back(signal);
    }
    return list;
  }();
  return signals;
}

bool RaisedByAFault(int signal) {
  for (const int fault : {SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSYS}) {
    if (signal == fault) {
      return true;
    }
  }
  return false;
}

extern "C" void RemoveFileAndEnd(int signal) {
  if (fileNamed.load()) {
    unlink(fileName);
  }
  // SA_RESETHAND has put the default action back; the signal, blocked
  // until this handler returns, then ends the program as it would have.
  raise(signal);
}

}  // namespace

FileRemovedOnSignals::FileRemovedOnSignals() {
  bool expected = false;
  owner_ = inUse.compare_exchange_strong(expected, true);
  if (!owner_) {
    return;
  }
  for (const int signal : EndingSignals()) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
        (current.sa_flags & SA_SIGINFO) != 0) {
      continue;  // ignored, or the program's own handler
    }
    struct sigaction action {};
    action.sa_handler = RemoveFileAndEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    if (sigaction(signal, &action, &before_[signal]) == 0) {
      installed_[signal] = true;
    }
  }
}

FileRemovedOnSignals::~FileRemovedOnSignals() {
  if (!owner_) {
    return;
  }
  for (const int signal : EndingSignals()) {
    struct sigaction current {};
    // A handler put in since is left as it is.
    if (installed_[signal] && sigaction(signal, nullptr, &current) == 0 &&
        current.sa_handler == RemoveFileAndEnd) {
      sigaction(signal, &before_[signal], nullptr);
    }
  }
  fileNamed.store(false);
  inUse.store(false);
}

FileRemovedOnSignals::Held::Held() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : EndingSignals()) {
    if (!RaisedByAFault(signal)) {
      sigaddset(&held, signal);
    }
  }
  pthread_sigmask(SIG_BLOCK, &held, &before_);
}

FileRemovedOnSignals::Held::~Held() {
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

bool FileRemovedOnSignals::Name(const char* path) {
  const std::size_t length = std::strlen(path);
  if (!owner_ || length >= sizeof fileName) {
    return false;
  }
  fileNamed.store(false);
  std::memcpy(fileName, path, length + 1);
  fileNamed.store(true);
  return true;
}

void FileRemovedOnSignals::Forget() {
  if (owner_) {
    fileNamed.store(false);
  }
}

}  // namespace klangvirke::platform
