#include "platform/sdl/sdl_audio_library.h"

#include <dlfcn.h>

#include <cstring>

namespace klangvirke::platform {
namespace {

// The name the SDL 2 runtime package installs the library under.
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

struct Loaded {
  SdlAudioLibrary functions{};
  std::string problem;  // empty when every function was found
};

// Looks name up in the library into function; false when it is missing.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  void* symbol = dlsym(library, name);
  if (symbol == nullptr) {
    return false;
  }
  // POSIX guarantees that a function's address survives the trip through void*.
  static_assert(sizeof function == sizeof symbol);
  std::memcpy(&function, &symbol, sizeof function);
  return true;
}

Loaded Load() {
  Loaded loaded;
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    loaded.problem = reason != nullptr ? reason : kLibraryName;
    return loaded;
  }
  SdlAudioLibrary& f = loaded.functions;
  const bool found = Find(library, "SDL_SetHint", f.SetHint) &&
                     Find(library, "SDL_InitSubSystem", f.InitSubSystem) &&
                     Find(library, "SDL_QuitSubSystem", f.QuitSubSystem) &&
                     Find(library, "SDL_GetError", f.GetError) &&
                     Find(library, "SDL_OpenAudioDevice", f.OpenAudioDevice) &&
                     Find(library, "SDL_CloseAudioDevice", f.CloseAudioDevice) &&
                     Find(library, "SDL_QueueAudio", f.QueueAudio) &&
                     Find(library, "SDL_GetQueuedAudioSize", f.GetQueuedAudioSize) &&
                     Find(library, "SDL_ClearQueuedAudio", f.ClearQueuedAudio) &&
                     Find(library, "SDL_PauseAudioDevice", f.PauseAudioDevice) &&
                     Find(library, "SDL_DequeueAudio", f.DequeueAudio) &&
                     Find(library, "SDL_GetAudioDeviceStatus", f.GetAudioDeviceStatus) &&
                     Find(library, "SDL_Delay", f.Delay);
  if (!found) {
    loaded.problem = std::string(kLibraryName) + " lacks an audio function";
    dlclose(library);
  }
  return loaded;
}

}  // namespace

const SdlAudioLibrary* LoadSdlAudioLibrary(std::string* why) {
  static const Loaded loaded = Load();
  if (!loaded.problem.empty()) {
    *why = loaded.problem;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace klangvirke::platform
