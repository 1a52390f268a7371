/*
 * Measures a finished WAVE image in one pass over its samples and words the result as a line of
 * text.
 */
#include "tools/wav/sound_summary.h"

#include <cstdio>
#include <cstdlib>

#include "engine/wave_layout.h"
#include "platform/wave_reader.h"

namespace klangvirke::wav {

SoundSummary Summarise(const std::vector<std::uint8_t>& image) {
  SoundSummary summary;
  const auto pcm = platform::ReadPcm8Mono(image);
  // An image that cannot be read yields all zeros, which SummaryText words as 0.000 s.
  if (!pcm) {
    return summary;
  }
  summary.samples = static_cast<int>(pcm->samples.size());
  summary.sampleRate = pcm->sampleRate;
  for (const std::uint8_t sample : pcm->samples) {
    summary.peak = std::max(summary.peak, std::abs(int{sample} - kSilenceByte));
    summary.clipped += sample == 0 || sample == 255 ? 1 : 0;
  }
  return summary;
}

std::string SummaryText(const SoundSummary& summary) {
  // Rounds to the nearest millisecond; 1000LL keeps the product out of int, which would overflow
  // beyond 2147483 samples.
  const long long ms =
      summary.sampleRate > 0
          ? (summary.samples * 1000LL + summary.sampleRate / 2) / summary.sampleRate
          : 0;
  char text[160];
  // The percentage is rounded too: a peak of 95 gives 9564 / 128, so 74.
  std::snprintf(text, sizeof text, "%lld.%03lld s at %d samples a second, peak %d %% of full scale",
                ms / 1000, ms % 1000, summary.sampleRate, (summary.peak * 100 + 64) / 128);
  std::string line = text;
  if (summary.clipped == 0) {
    return line + ", no sample clipped";
  }
  return line + ", " + std::to_string(summary.clipped) +
         (summary.clipped == 1 ? " sample" : " samples") + " clipped";
}

}  // namespace klangvirke::wav
