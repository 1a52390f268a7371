#include "platform/web/web_sound_service.h"

#include <emscripten.h>

#include "platform/wave_reader.h"

// Plays count samples at rate and resolves when they have ended (at once
// when the page has no sound device, after as long as the sound lasts).
EM_ASYNC_JS(void, klangvirke_play_samples, (const float* samples, int count, int rate), {
  await Module["page"].playSamples(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate);
});

namespace klangvirke::platform {

float WebAudioSample(std::uint8_t byte) {
  return (static_cast<float>(byte) - 128.0f) / 128.0f;
}

void WebSoundService::SetBeforeWait(void (*beforeWait)(void*), void* context) {
  beforeWait_ = beforeWait;
  beforeWaitContext_ = context;
}

bool WebSoundService::PlayWaveImage(const std::vector<std::uint8_t>& image) {
  const auto pcm = ReadPcm8Mono(image);
  if (!pcm || pcm->sampleRate <= 0) {
    return false;
  }
  std::vector<float> samples;
  samples.reserve(pcm->samples.size());
  for (const std::uint8_t byte : pcm->samples) {
    samples.push_back(WebAudioSample(byte));
  }
  if (beforeWait_ != nullptr) {
    beforeWait_(beforeWaitContext_);
  }
  klangvirke_play_samples(samples.data(), static_cast<int>(samples.size()), pcm->sampleRate);
  if (clock_ != nullptr) {
    clock_->Block(static_cast<std::int64_t>(pcm->samples.size()) * 1000 / pcm->sampleRate);
  }
  return true;
}

}  // namespace klangvirke::platform
