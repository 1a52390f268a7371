/*
 * Records by polling: a capture device is opened, and a loop moves what SDL has queued into the
 * result until enough samples are there or progress says stop. SDL's audio is held only for the
 * length of one call. A failure before recording starts comes back as text instead of a Capture.
 */
#include "platform/sdl/sdl_capture.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_audio_library.h"

namespace klangvirke::platform {
namespace {

constexpr Uint32 kStepMs = 20;

// SDL's audio, started for the time of one recording.
class AudioSubsystem {
 public:
  explicit AudioSubsystem(const SdlAudioLibrary& sdl) : sdl_(sdl) {
    sdl_.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started_ = sdl_.InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  ~AudioSubsystem() {
    // SDL counts the starts of a subsystem, so only one that succeeded may be given back.
    if (started_) {
      sdl_.QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  AudioSubsystem(const AudioSubsystem&) = delete;
  AudioSubsystem& operator=(const AudioSubsystem&) = delete;
  bool Started() const { return started_; }

 private:
  const SdlAudioLibrary& sdl_;
  bool started_ = false;
};

}  // namespace

std::variant<Capture, std::string> CaptureFromMicrophone(
    double seconds, const std::function<bool(float level, double secondsLeft)>& progress) {
  std::string why;
  const SdlAudioLibrary* sdl = LoadSdlAudioLibrary(&why);
  if (sdl == nullptr) {
    return why;
  }
  const AudioSubsystem audio(*sdl);
  if (!audio.Started()) {
    return std::string(sdl->GetError());
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kCaptureRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  SDL_AudioSpec obtained{};
  // With no changes allowed, SDL converts to the wanted format, so the queue holds mono floats at
  // kCaptureRate.
  const SDL_AudioDeviceID device = sdl->OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
  if (device == 0) {
    return std::string(sdl->GetError());
  }
  Capture capture;
  capture.sampleRate = kCaptureRate;
  const auto wantedSamples = static_cast<std::size_t>(seconds * kCaptureRate);
  capture.samples.reserve(wantedSamples);
  // A device opens paused and records nothing until this call.
  sdl->PauseAudioDevice(device, 0);
  std::vector<float> block(4096);
  while (capture.samples.size() < wantedSamples) {
    const Uint32 got =
        sdl->DequeueAudio(device, block.data(), static_cast<Uint32>(block.size() * sizeof(float)));
    // Cuts the last block to what is still wanted: with 44100 wanted and 43000 held, a full block
    // of 4096 adds 1100.
    const std::size_t count =
        std::min<std::size_t>(got / sizeof(float), wantedSamples - capture.samples.size());
    float peak = 0;
    for (std::size_t i = 0; i < count; ++i) {
      peak = std::max(peak, std::abs(block[i]));
    }
    capture.samples.insert(capture.samples.end(), block.begin(),
                           block.begin() + static_cast<std::ptrdiff_t>(count));
    const double left = static_cast<double>(wantedSamples - capture.samples.size()) / kCaptureRate;
    if (progress && !progress(peak, left)) {
      break;
    }
    // Sleeps only when the queue was empty, so a backlog is fetched without delay.
    if (got == 0) {
      sdl->Delay(kStepMs);
    }
  }
  sdl->CloseAudioDevice(device);
  return capture;
}

}  // namespace klangvirke::platform
