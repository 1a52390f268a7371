/*
 * Prepares the settings and arguments of a sound, then yields either its wave image or a refusal
 * message.
 */
#include "engine/lyd_sound.h"

#include "engine/image_builders.h"
#include "engine/overlap.h"

namespace klangvirke {

LydSound LydSoundFor(ToneSettings settings, std::optional<std::uint8_t> factor) {
  NormalisePartials(settings);
  // MaxOverlap runs even when a factor is given, since the argument of value_or is evaluated
  // first.
  const std::uint8_t volume =
      factor.value_or(VolumeFactor(settings.ToneCount, MaxOverlap(settings)));
  const PlayToneArgs args = PlayArgumentsFor(settings, volume);
  return {settings, args};
}

std::variant<WaveImage, std::string> ImageToPlay(const ToneSettings& settings,
                                                 const PlayToneArgs& args) {
  // Checked first, so refused frequencies never reach the builder.
  if (!FrequenciesPlayable(settings.SampleRate, args)) {
    return FrequencyTooHighMessage(settings.SampleRate, args);
  }
  return BuildWaveImage(settings, args);
}

}  // namespace klangvirke
