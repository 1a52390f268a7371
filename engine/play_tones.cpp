/*
 * Builds the whole wave image before handing it to the sound service; if tone 1 or 2 exceeds 0.6
 * times the sample rate, only a message appears.
 */
#include "engine/play_tones.h"

#include "engine/image_builders.h"
#include "engine/wave_layout.h"

namespace klangvirke {

void PlayTones(const ToneSettings& settings, const PlayToneArgs& args,
               platform::MessageBox& messages, platform::SoundService& sound) {
  if (!FrequenciesPlayable(settings.SampleRate, args)) {
    messages.Show(FrequencyTooHighMessage(settings.SampleRate, args));
    return;
  }
  const WaveImage image = BuildWaveImage(settings, args);
  sound.PlayWaveImage(image);
}

}  // namespace klangvirke
