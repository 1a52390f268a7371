// A file that a signal must not leave behind, such as the temporary file a
// sound or lesson is written to: while a FileRemovedOnSignals lives, every
// signal whose default action would end the program (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ, SIGUSR1, SIGALRM, the real-time signals
// and the rest) first removes the file it names and then ends the program
// as it would have. Signals the program ignores (as under nohup) or handles
// itself keep what they do, and once it is gone every signal is as it was.
//
// One file at a time: while one FileRemovedOnSignals lives, another one
// made meanwhile (on another thread) removes nothing.
#pragma once

#include <signal.h>

namespace klangvirke::platform {

class FileRemovedOnSignals {
 public:
  FileRemovedOnSignals();
  ~FileRemovedOnSignals();
  FileRemovedOnSignals(const FileRemovedOnSignals&) = delete;
  FileRemovedOnSignals& operator=(const FileRemovedOnSignals&) = delete;

  // Holds those signals back on this thread while it lives, so that a file
  // can be made and named, or renamed and forgotten, with no signal
  // between the two steps.
  class Held {
   public:
    Held();
    ~Held();
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

   private:
    sigset_t before_;
  };

  // The file to remove from now on; false when it cannot be named (too
  // long, or another FileRemovedOnSignals lives).
  bool Name(const char* path);
  // The file no longer stands under that name.
  void Forget();

 private:
  bool owner_ = false;  // this one has the one place for a name
  struct sigaction before_[NSIG] = {};
  bool installed_[NSIG] = {};
};

}  // namespace klangvirke::platform
