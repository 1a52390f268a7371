/*
 * Stores every image handed to it and, for a readable one, blocks the attached clock for its
 * length.
 */
#include "platform/headless/blocking_sound_service.h"

#include "platform/wave_reader.h"

namespace klangvirke::platform {

bool BlockingSoundService::PlayWaveImage(const std::vector<std::uint8_t>& image) {
  played_.push_back(image);
  if (const auto pcm = ReadPcm8Mono(image)) {
    if (clock_ != nullptr) {
      // 11025 samples at 22050 Hz block 500 ms.
      clock_->Block(static_cast<std::int64_t>(pcm->samples.size()) * 1000 / pcm->sampleRate);
    }
    return true;
  }
  return false;
}

}  // namespace klangvirke::platform
