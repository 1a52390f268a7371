// The one way the program and its tools write a file the user named (a
// sound from klangvirke-wav -o, Ctrl+S or klangvirke-script's dump sounds, a
// lesson):
// - a symbolic link is followed to the file it names, and that is written,
//   but only where the kernel would follow it (fs.protected_symlinks): not
//   a link in a sticky folder anyone may write to (/tmp) that belongs
//   neither to the user nor to the folder's owner;
// - a device or a FIFO is written directly, and its errors are reported (a
//   FIFO nobody reads from is an error, not a wait);
// - an existing file the user may not write is refused and left untouched;
// - an ordinary file is replaced all or nothing: the bytes go to a hidden
//   temporary file in the same directory, which is renamed over the file
//   only once it is complete; an existing file keeps its mode (and, where
//   the user may give it, its owner). A signal that ends the program
//   meanwhile removes the temporary file first;
// - a pipe or FIFO whose reader leaves is a write error (EPIPE), not the
//   end of the program by SIGPIPE.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/texts.h"

namespace klangvirke::platform {

struct WriteFailure {
  enum class Step {
    Resolve,          // following a symbolic link
    UnsafeLink,       // a link the kernel would not follow either
    NotWritable,      // the existing file may not be written by the user
    NotAFile,         // the path names a directory
    CreateTemporary,  // in the directory of path
    Write,
    Replace,  // renaming the temporary file over path
  };
  Step step = Step::Write;
  std::string path;  // the file or directory concerned
  int error = 0;     // errno
};

std::optional<WriteFailure> WriteOutputFile(const std::string& path,
                                            std::span<const std::uint8_t> bytes);

// One line for klangvirke-wav and klangvirke-script, the path quoted so
// that it stays one line: "cannot write \"a.wav\": No space left on device".
std::string EnglishLine(const WriteFailure& failure);

// The same in Danish for the window's messages, without a full stop:
// "\"a.wav\" kan ikke skrives: disken er fuld" and the like; in the
// language of texts.
std::string LineInLanguage(const WriteFailure& failure, const Texts& texts = SourceTexts());

// Writes the bytes to standard output and flushes it; on failure a line
// saying so. A reader that leaves ends the program by SIGPIPE, as it ends
// any program of a pipeline (unless SIGPIPE is ignored: then it is a write
// error like any other).
std::optional<std::string> WriteToStandardOutput(std::span<const std::uint8_t> bytes);

// Prints a help or version text on standard output for --help and
// --version: the exit status, 0, or 1 with the line
// "PROGRAM: cannot write to standard output: REASON" on standard error when
// the text could not be written (--help >/dev/full), as GNU programs do.
int PrintInformation(std::string_view program, std::string_view text);

}  // namespace klangvirke::platform
