// The web edition's sound service: hands the samples of the WAVE image to
// the page, which plays them through WebAudio at the image's sample rate,
// and waits (through Asyncify, the page dropping input meanwhile) until the
// sound has ended. The virtual clock is held for as long as the sound lasts,
// as the headless back end holds it, so the window's timers that fell due
// meanwhile tick once afterwards.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/headless/virtual_clock.h"
#include "platform/sound_service.h"

namespace klangvirke::platform {

// What WebAudio is given for the sample byte b: (b - 128) / 128, so that
// the bytes 0 .. 255 play as -1 .. 127/128 exactly as the image holds them.
float WebAudioSample(std::uint8_t byte);

class WebSoundService final : public SoundService {
 public:
  void AttachClock(VirtualClock& clock) { clock_ = &clock; }
  // What runs just before the wait starts: the host shows the window as it
  // is (the choices locked) before the sound begins.
  void SetBeforeWait(void (*beforeWait)(void*), void* context);
  bool PlayWaveImage(const std::vector<std::uint8_t>& image) override;

 private:
  VirtualClock* clock_ = nullptr;
  void (*beforeWait_)(void*) = nullptr;
  void* beforeWaitContext_ = nullptr;
};

}  // namespace klangvirke::platform
