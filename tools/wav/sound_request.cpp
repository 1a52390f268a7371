#include "tools/wav/sound_request.h"

#include "engine/image_builders.h"
#include "engine/overlap.h"

namespace klangvirke::wav {

SoundRequest RequestFor(const WavOptions& options) {
  SoundRequest request{options.settings, {}};
  BtnJusterParClick(request.settings);
  const std::uint8_t factor = options.factor.value_or(
      VolumeFactor(request.settings.ToneCount, MaxOverlap(request.settings)));
  request.args = PlayArgumentsFor(request.settings, factor);
  return request;
}

std::variant<WaveImage, std::string> ImageFor(const SoundRequest& request) {
  const int rate = request.settings.SampleRate;
  if (!FrequenciesPlayable(rate, request.args)) {
    return "--freq: " + FrequencyTooHighMessage(rate, request.args) +
           " (tones 1 and 2 may be at most 0.6 times --rate)";
  }
  return BuildWaveImage(request.settings, request.args);
}

}  // namespace klangvirke::wav
