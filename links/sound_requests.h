// What a panel asks of the sound group: a press of LYD, as the user makes
// it, a sound played at once, and the keyboard focus on LYD.
#pragma once

#include "engine/play_arguments.h"

namespace klangvirke {

class SoundRequests {
 public:
  // Normalises the partials, counts the overlap and starts the play sequence.
  virtual void PressLyd() = 0;
  // Puts the length slider at ms, as code moves it (its change handler runs).
  virtual void SetToneLength(int ms) = 0;
  // Plays the tones of the settings with args and returns when the sound has
  // ended; a refused tone and a sound that could not be heard are told as
  // after LYD.
  virtual void PlaySound(const PlayToneArgs& args) = 0;
  // Gives the keyboard focus to LYD, when it can take it (shown and enabled).
  virtual void FocusLyd() = 0;

 protected:
  ~SoundRequests() = default;
};

}  // namespace klangvirke
