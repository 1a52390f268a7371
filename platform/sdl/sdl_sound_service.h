// Plays WAVE images through SDL's audio subsystem (and nothing else of SDL).
// SDL_AUDIODRIVER chooses the driver, so tests can use "dummy" or "disk".
#pragma once

#include "platform/sound_service.h"

namespace klangvirke::platform {

class SdlSoundService final : public SoundService {
 public:
  SdlSoundService() = default;
  ~SdlSoundService() override;
  SdlSoundService(const SdlSoundService&) = delete;
  SdlSoundService& operator=(const SdlSoundService&) = delete;

  bool PlayWaveImage(const std::vector<std::uint8_t>& image) override;

 private:
  bool StartAudio();
  void ReportSilence(const char* reason);

  bool audioStarted_ = false;
  bool silenceReported_ = false;
};

}  // namespace klangvirke::platform
