// SDL's audio functions, looked up in the SDL library the first time a sound
// is played (or the sound service is prepared) rather than linked into the
// program. A run that never plays (klangvirke-wav without --play) neither
// loads SDL nor the fifty libraries SDL pulls in (sound servers, X11,
// Wayland), and the window loads them only after its first frame.
#pragma once

#include <SDL.h>

#include <string>

namespace klangvirke::platform {

struct SdlAudioLibrary {
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_GetError) GetError;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&SDL_QueueAudio) QueueAudio;
  decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize;
  decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&SDL_DequeueAudio) DequeueAudio;  // from a capture device
  decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
  decltype(&SDL_Delay) Delay;
};

// The functions of the SDL library, loaded once for the whole process and
// kept; nullptr when the library or one of its functions cannot be found,
// with the reason in *why.
const SdlAudioLibrary* LoadSdlAudioLibrary(std::string* why);

}  // namespace klangvirke::platform
