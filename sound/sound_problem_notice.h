// A sound that could not be heard is told once in the window's message box,
// in the program's language and with its cause: no sound device could be
// opened, or the device stopped working while the sound played. Then the
// window says no more of it until a sound has been played again.
#pragma once

#include <string>

#include "platform/message_box.h"
#include "platform/sound_service.h"
#include "platform/texts.h"

namespace klangvirke {

class SoundProblemNotice {
 public:
  // After each sound: tells problem unless it has been told since the last
  // sound that was heard.
  void After(const platform::SoundProblem& problem, platform::MessageBox& messages,
             const platform::Texts& texts);

 private:
  bool told_ = false;
};

// The message for problem, in texts' language; empty when there is none.
std::string SoundProblemText(const platform::SoundProblem& problem, const platform::Texts& texts);

}  // namespace klangvirke
