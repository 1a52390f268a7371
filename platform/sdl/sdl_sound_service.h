// Plays WAVE images through SDL's audio subsystem (and nothing else of SDL).
// SDL_AUDIODRIVER chooses the driver, so tests can use "dummy" or "disk".
#pragma once

#include "platform/playback_wait.h"
#include "platform/sound_service.h"

namespace klangvirke::platform {

class SdlSoundService final : public SoundService {
 public:
  SdlSoundService() = default;
  ~SdlSoundService() override;
  SdlSoundService(const SdlSoundService&) = delete;
  SdlSoundService& operator=(const SdlSoundService&) = delete;

  bool PlayWaveImage(const std::vector<std::uint8_t>& image) override;

  // What to do while a sound plays (see playback_wait.h); none: just wait.
  void SetWait(PlaybackWait* wait) { wait_ = wait; }

 private:
  bool PlayQueued(unsigned device, int sampleRate, int deviceMs);

  bool StartAudio();
  void ReportSilence(const char* reason);

  bool audioStarted_ = false;
  bool silenceReported_ = false;
  PlaybackWait* wait_ = nullptr;
};

}  // namespace klangvirke::platform
