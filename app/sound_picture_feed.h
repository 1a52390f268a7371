// The sound service of the window, passing every sound on to the real one
// after showing it to whoever wants to see it (the sound's picture), so
// that the picture follows each sound that plays.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/sound_service.h"

namespace klangvirke {

class SoundPictureFeed final : public platform::SoundService {
 public:
  explicit SoundPictureFeed(platform::SoundService& inner) : inner_(inner) {}

  bool PlayWaveImage(const std::vector<std::uint8_t>& image) override {
    last_ = image;
    if (onSound) {
      onSound(last_);
    }
    return inner_.PlayWaveImage(image);
  }
  platform::SoundProblem LastProblem() const override { return inner_.LastProblem(); }

  // The last image played; empty before the first sound.
  const std::vector<std::uint8_t>& Last() const { return last_; }

  // Called with each image just before it plays.
  std::function<void(const std::vector<std::uint8_t>&)> onSound;

 private:
  platform::SoundService& inner_;
  std::vector<std::uint8_t> last_;
};

}  // namespace klangvirke
