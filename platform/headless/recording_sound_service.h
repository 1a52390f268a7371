// A sound service that keeps every image it is asked to play.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sound_service.h"

namespace klangvirke::platform {

class RecordingSoundService final : public SoundService {
 public:
  bool PlayWaveImage(const std::vector<std::uint8_t>& image) override {
    played_.push_back(image);
    return true;
  }
  const std::vector<std::vector<std::uint8_t>>& Played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  std::vector<std::vector<std::uint8_t>> played_;
};

}  // namespace klangvirke::platform
