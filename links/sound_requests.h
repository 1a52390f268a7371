// What a panel asks of the sound group: a press of LYD, as the user makes it.
#pragma once

namespace klangvirke {

class SoundRequests {
 public:
  // Normalises the partials, counts the overlap and starts the play sequence.
  virtual void PressLyd() = 0;

 protected:
  ~SoundRequests() = default;
};

}  // namespace klangvirke
