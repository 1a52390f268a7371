// Finds the samples and the rate in a RIFF/WAVE image of 8-bit mono PCM, so
// that a sound service can hand them to a device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace klangvirke::platform {

struct PcmSamples {
  int sampleRate = 0;
  std::span<const std::uint8_t> samples;
};

// Nothing when the image is not an 8-bit mono PCM WAVE image.
std::optional<PcmSamples> ReadPcm8Mono(const std::vector<std::uint8_t>& image);

}  // namespace klangvirke::platform
