// The sound service: plays a complete 8-bit mono PCM WAVE image held in
// memory and returns when the sound has ended.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace klangvirke::platform {

// Why the last sound was not heard (to its end).
struct SoundProblem {
  enum class Kind {
    None,          // played, or nothing to play
    NoDevice,      // no sound device could be opened
    DeviceFailed,  // the device stopped working while the sound played
  };
  Kind kind = Kind::None;
  std::string reason;  // the sound system's own words; may be empty
};

class SoundService {
 public:
  virtual ~SoundService() = default;
  // False when the sound could not be played; callers may ignore it.
  virtual bool PlayWaveImage(const std::vector<std::uint8_t>& image) = 0;
  // What kept the last sound from being heard (a service that passes
  // sounds on to another passes this on too).
  virtual SoundProblem LastProblem() const { return {}; }
};

}  // namespace klangvirke::platform
