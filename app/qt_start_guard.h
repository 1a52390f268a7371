// Starting Qt where no display can be opened: Qt writes several lines about
// its platform plugins and aborts. While a QtStartGuard lives, Qt's messages
// are held back; a fatal one (Qt cannot start) prints one line instead and
// ends the program with kExitNoDisplay. Once the guard goes, the held
// messages go on to the handler that was there before.
#pragma once

#include <QtGlobal>
#include <string>

#include "platform/texts.h"

namespace klangvirke {

class QtStartGuard {
 public:
  // The line is in the language of texts, which must outlive the guard.
  explicit QtStartGuard(const platform::Texts& texts = platform::SourceTexts());
  ~QtStartGuard();
  QtStartGuard(const QtStartGuard&) = delete;
  QtStartGuard& operator=(const QtStartGuard&) = delete;
};

// The line printed when no display could be opened, from the environment
// Qt reads it from, in the language of texts.
std::string NoDisplayLine(const platform::Texts& texts = platform::SourceTexts());

}  // namespace klangvirke
