/*
 * Turns the parsed options into the settings and arguments for playing, and these into a wave
 * image or a refusal text.
 */
#include "tools/wav/sound_request.h"

#include "engine/lyd_sound.h"

namespace klangvirke::wav {

SoundRequest RequestFor(const WavOptions& options) {
  const LydSound sound = LydSoundFor(options.settings, options.factor);
  return {sound.settings, sound.args};
}

std::variant<WaveImage, std::string> ImageFor(const SoundRequest& request) {
  auto image = ImageToPlay(request.settings, request.args);
  if (auto* refusal = std::get_if<std::string>(&image)) {
    // The prefix names the option to change, as other option errors do.
    return "--freq: " + *refusal + " (tones 1 and 2 may be at most 0.6 times --rate)";
  }
  return image;
}

}  // namespace klangvirke::wav
