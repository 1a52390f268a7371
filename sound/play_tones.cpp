/*
 * Builds a wave image from the settings and plays it, or shows the reason for a refusal.
 */
#include "sound/play_tones.h"

#include <variant>

#include "engine/lyd_sound.h"

namespace klangvirke {

platform::SoundProblem PlayTones(const ToneSettings& settings, const PlayToneArgs& args,
                                 platform::MessageBox& messages, platform::SoundService& sound) {
  const auto image = ImageToPlay(settings, args);
  if (const auto* refusal = std::get_if<std::string>(&image)) {
    messages.Show(*refusal);
    return {};
  }
  sound.PlayWaveImage(std::get<WaveImage>(image));
  // Read after the call above, so that it covers this sound.
  return sound.LastProblem();
}

}  // namespace klangvirke
