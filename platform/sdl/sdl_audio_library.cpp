/*
 * Looks SDL's audio functions up by name on the first request and hands later callers the same
 * table, or the same reason for failure, without trying again.
 */
#include "platform/sdl/sdl_audio_library.h"

#include "platform/shared_library.h"

namespace klangvirke::platform {
namespace {

// The name the SDL 2 runtime package installs the library under.
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

// The chain stops at the first name not found, leaving the later pointers null; LoadFunctions then
// records a problem, so Get never hands out a half-filled table.
bool FindAll(void* library, SdlAudioLibrary& f) {
  return FindFunction(library, "SDL_SetHint", f.SetHint) &&
         FindFunction(library, "SDL_InitSubSystem", f.InitSubSystem) &&
         FindFunction(library, "SDL_QuitSubSystem", f.QuitSubSystem) &&
         FindFunction(library, "SDL_GetError", f.GetError) &&
         FindFunction(library, "SDL_OpenAudioDevice", f.OpenAudioDevice) &&
         FindFunction(library, "SDL_CloseAudioDevice", f.CloseAudioDevice) &&
         FindFunction(library, "SDL_QueueAudio", f.QueueAudio) &&
         FindFunction(library, "SDL_GetQueuedAudioSize", f.GetQueuedAudioSize) &&
         FindFunction(library, "SDL_ClearQueuedAudio", f.ClearQueuedAudio) &&
         FindFunction(library, "SDL_PauseAudioDevice", f.PauseAudioDevice) &&
         FindFunction(library, "SDL_DequeueAudio", f.DequeueAudio) &&
         FindFunction(library, "SDL_GetAudioDeviceStatus", f.GetAudioDeviceStatus) &&
         FindFunction(library, "SDL_Delay", f.Delay);
}

}  // namespace

const SdlAudioLibrary* LoadSdlAudioLibrary(std::string* why) {
  // A local static is initialised once even when several threads arrive together, so the library
  // is opened a single time.
  static const auto loaded =
      LoadFunctions<SdlAudioLibrary>(kLibraryName, "lacks an audio function", FindAll);
  return loaded.Get(why);
}

}  // namespace klangvirke::platform
