/*
 * Steps through the chunks of a RIFF/WAVE image in memory and returns its sample rate with a view
 * of its sample bytes. The helpers read little-endian numbers and tags without bounds checks, so
 * ReadPcm8Mono makes sure of the room before it calls them. The view points into the caller's
 * vector, which must outlive it and keep its storage.
 */
#include "platform/wave_reader.h"

#include <algorithm>
#include <cstring>

namespace klangvirke::platform {
namespace {

std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}

std::uint16_t U16At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool TagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

std::optional<PcmSamples> ReadPcm8Mono(const std::vector<std::uint8_t>& image) {
  if (image.size() < 12 || !TagAt(image, 0, "RIFF") || !TagAt(image, 8, "WAVE")) {
    return std::nullopt;
  }
  PcmSamples pcm;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= image.size()) {
    const std::size_t size = U32At(image, at + 4);
    const std::size_t body = at + 8;
    // The loop condition keeps body within the image, so this subtraction cannot wrap.
    const std::size_t available = image.size() - body;
    if (TagAt(image, at, "fmt ")) {
      if (size < 16 || size > available) {
        return std::nullopt;
      }
      const bool pcm8mono =
          U16At(image, body) == 1 && U16At(image, body + 2) == 1 && U16At(image, body + 14) == 8;
      if (!pcm8mono) {
        return std::nullopt;
      }
      pcm.sampleRate = static_cast<int>(U32At(image, body + 4));
      haveFormat = true;
    } else if (TagAt(image, at, "data")) {
      // A rate above 2147483647 turns negative in the cast to int and is refused here along with
      // 0.
      if (!haveFormat || pcm.sampleRate <= 0) {
        return std::nullopt;
      }
      // The size may claim more than is there: 1000 with 600 bytes left gives 600 samples.
      pcm.samples = std::span<const std::uint8_t>(image.data() + body, std::min(size, available));
      return pcm;
    }
    if (size > available) {
      return std::nullopt;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

}  // namespace klangvirke::platform
