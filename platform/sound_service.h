// The sound service: plays a complete 8-bit mono PCM WAVE image held in
// memory and returns when the sound has ended.
#pragma once

#include <cstdint>
#include <vector>

namespace klangvirke::platform {

class SoundService {
 public:
  virtual ~SoundService() = default;
  // False when the sound could not be played; callers may ignore it.
  virtual bool PlayWaveImage(const std::vector<std::uint8_t>& image) = 0;
};

}  // namespace klangvirke::platform
