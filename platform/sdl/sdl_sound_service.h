// Plays WAVE images through SDL's audio subsystem (and nothing else of SDL).
// SDL_AUDIODRIVER chooses the driver, so tests can use "dummy" or "disk".
// SDL itself is loaded with the first sound (sdl_audio_library.h); without
// it the service reports once that there is no sound, like without a device.
// What kept a sound from being heard (no device, or one that stopped working
// while it played) is kept for LastProblem.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/playback_wait.h"
#include "platform/sound_service.h"

namespace klangvirke::platform {

struct SdlAudioLibrary;

class SdlSoundService final : public SoundService {
 public:
  SdlSoundService() = default;
  ~SdlSoundService() override;
  SdlSoundService(const SdlSoundService&) = delete;
  SdlSoundService& operator=(const SdlSoundService&) = delete;

  bool PlayWaveImage(const std::vector<std::uint8_t>& image) override;
  SoundProblem LastProblem() const override { return problem_; }

  // Does beforehand what the first sound would otherwise wait for: loads
  // SDL, starts its audio and opens and closes the sound device once (the
  // driver's own first opening is its slowest). Meant for idle time, such as
  // just after the window's first frame; says nothing of a failure, which
  // the first sound then meets and tells.
  void Prepare();

  // What to do while a sound plays (see playback_wait.h); none: just wait.
  void SetWait(PlaybackWait* wait) { wait_ = wait; }

  // Who is told, once, that no sound can play, with SDL's reason; by
  // default a line on standard error.
  void SetSilenceReport(std::function<void(const std::string& reason)> report) {
    report_ = std::move(report);
  }

 private:
  // False when the device stopped working before the end.
  bool PlayQueued(unsigned device, int sampleRate, int deviceMs, long total);

  bool StartAudio();
  // Nothing, or why SDL's audio cannot start.
  std::optional<std::string> TryStartAudio();
  void ReportSilence(const char* reason);
  bool Failed(SoundProblem::Kind kind, const char* reason);

  const SdlAudioLibrary* sdl_ = nullptr;  // loaded with the first sound
  bool audioStarted_ = false;
  bool silenceReported_ = false;
  SoundProblem problem_;
  PlaybackWait* wait_ = nullptr;
  std::function<void(const std::string& reason)> report_;
};

}  // namespace klangvirke::platform
