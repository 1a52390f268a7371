#include "platform/sdl/sdl_sound_service.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/sdl/sdl_audio_library.h"
#include "platform/wave_reader.h"

namespace klangvirke::platform {
namespace {

// How long the service sleeps at most between two questions to the wait:
// short enough for the window to repaint smoothly and close at once.
constexpr Uint32 kWaitStepMs = 10;

// Sleeps until the device has played what is queued, in steps no longer than
// the time the queue still holds, so the wait costs no processor time.
// keepPlaying is asked before every step, and told how many samples are
// still queued; false ends the wait early. A device that stops working
// (unplugged, its server gone) no longer plays its queue.
enum class Drained { Played, Stopped, DeviceFailed };

template <typename KeepPlaying>
Drained WaitUntilQueueDrained(const SdlAudioLibrary& sdl, SDL_AudioDeviceID device, int sampleRate,
                              Uint32 longestStep, KeepPlaying keepPlaying) {
  for (;;) {
    const Uint32 queued = sdl.GetQueuedAudioSize(device);
    if (queued == 0) {
      return Drained::Played;
    }
    if (sdl.GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED) {
      return Drained::DeviceFailed;
    }
    if (!keepPlaying(queued)) {
      return Drained::Stopped;
    }
    const Uint32 ms = static_cast<Uint32>(std::uint64_t{queued} * 1000 / sampleRate);
    sdl.Delay(std::clamp<Uint32>(ms, 1, longestStep));
  }
}

}  // namespace

SdlSoundService::~SdlSoundService() {
  if (audioStarted_) {
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
  }
}

std::optional<std::string> SdlSoundService::TryStartAudio() {
  if (audioStarted_) {
    return std::nullopt;
  }
  std::string why;
  sdl_ = LoadSdlAudioLibrary(&why);
  if (sdl_ == nullptr) {
    return why;
  }
  // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit
  // events that nobody reads, and the program could no longer be stopped.
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return std::string(sdl_->GetError());
  }
  audioStarted_ = true;
  return std::nullopt;
}

bool SdlSoundService::StartAudio() {
  if (const auto why = TryStartAudio()) {
    return Failed(SoundProblem::Kind::NoDevice, why->c_str());
  }
  return true;
}

void SdlSoundService::Prepare() {
  if (audioStarted_ || TryStartAudio()) {
    return;  // started before, or the first sound will say why not
  }
  SDL_AudioSpec wanted{};
  wanted.freq = 22050;  // the window's start rate; any rate primes the driver
  wanted.format = AUDIO_U8;
  wanted.channels = 1;
  wanted.samples = 1024;
  SDL_AudioSpec obtained{};
  const SDL_AudioDeviceID device = sdl_->OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device != 0) {
    sdl_->CloseAudioDevice(device);
  }
}

bool SdlSoundService::Failed(SoundProblem::Kind kind, const char* reason) {
  problem_ = {kind, reason != nullptr ? reason : ""};
  if (kind == SoundProblem::Kind::NoDevice) {
    ReportSilence(reason);
  }
  return false;
}

void SdlSoundService::ReportSilence(const char* reason) {
  if (!silenceReported_) {
    if (report_) {
      report_(reason);
    } else {
      std::fprintf(stderr, "Klangvirke: ingen lyd, for ingen lydenhed kunne åbnes (%s)\n", reason);
    }
    silenceReported_ = true;
  }
}

bool SdlSoundService::PlayWaveImage(const std::vector<std::uint8_t>& image) {
  const auto pcm = ReadPcm8Mono(image);
  if (!pcm) {
    return false;
  }
  if (pcm->samples.empty()) {
    return true;  // no device tried: the last problem stands
  }
  problem_ = {};
  if (!StartAudio()) {
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = pcm->sampleRate;
  wanted.format = AUDIO_U8;
  wanted.channels = 1;
  wanted.samples = 1024;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the device wants, so the
  // queue holds exactly our bytes.
  const SDL_AudioDeviceID device = sdl_->OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    return Failed(SoundProblem::Kind::NoDevice, sdl_->GetError());
  }
  const bool queued =
      sdl_->QueueAudio(device, pcm->samples.data(), static_cast<Uint32>(pcm->samples.size())) == 0;
  if (!queued) {
    Failed(SoundProblem::Kind::DeviceFailed, sdl_->GetError());
  }
  if (queued) {
    // Started at once: a paused device plays silence meanwhile.
    sdl_->PauseAudioDevice(device, 0);
    if (wait_ != nullptr) {
      wait_->Begin();
    }
    const auto deviceMs =
        static_cast<int>(std::uint64_t{obtained.samples} * 1000 / std::max(1, obtained.freq) + 1);
    if (!PlayQueued(device, pcm->sampleRate, deviceMs, static_cast<long>(pcm->samples.size()))) {
      Failed(SoundProblem::Kind::DeviceFailed, sdl_->GetError());
    }
    if (wait_ != nullptr) {
      wait_->End();
    }
  }
  sdl_->CloseAudioDevice(device);
  return queued;
}

// Plays what is queued to its end, or until the wait says stop; then the
// device's own buffer still holds the last piece for deviceMs.
bool SdlSoundService::PlayQueued(unsigned device, int sampleRate, int deviceMs, long total) {
  // One byte a sample: the queue holds the 8-bit samples as they are.
  const auto keepPlaying = [this, sampleRate, total](Uint32 queued) {
    if (wait_ == nullptr) {
      return true;
    }
    wait_->Playing(total - static_cast<long>(queued), total, sampleRate);
    return wait_->KeepPlaying();
  };
  const Uint32 step = wait_ != nullptr ? kWaitStepMs : 100;
  const Drained drained = WaitUntilQueueDrained(*sdl_, device, sampleRate, step, keepPlaying);
  if (drained != Drained::Played) {
    sdl_->PauseAudioDevice(device, 1);
    sdl_->ClearQueuedAudio(device);
    return drained != Drained::DeviceFailed;
  }
  for (int left = deviceMs; left > 0; left -= static_cast<int>(step)) {
    if (!keepPlaying(0)) {
      return true;
    }
    sdl_->Delay(std::min(step, static_cast<Uint32>(left)));
  }
  return true;
}

}  // namespace klangvirke::platform
