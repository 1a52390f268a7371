#include "analysis/sound_file_library.h"

#include "platform/shared_library.h"

namespace klangvirke::analysis {
namespace {

// The name the libsndfile runtime package installs the library under.
constexpr const char* kLibraryName = "libsndfile.so.1";

struct Loaded {
  SoundFileLibrary functions{};
  std::string problem;  // empty when every function was found
};

Loaded Load() {
  using platform::FindFunction;
  Loaded loaded;
  void* library = platform::OpenSharedLibrary(kLibraryName, &loaded.problem);
  if (library == nullptr) {
    return loaded;
  }
  SoundFileLibrary& f = loaded.functions;
  const bool found = FindFunction(library, "sf_open_fd", f.OpenFd) &&
                     FindFunction(library, "sf_open_virtual", f.OpenVirtual) &&
                     FindFunction(library, "sf_close", f.Close) &&
                     FindFunction(library, "sf_error", f.Error) &&
                     FindFunction(library, "sf_strerror", f.ErrorText) &&
                     FindFunction(library, "sf_readf_double", f.ReadFramesDouble) &&
                     FindFunction(library, "sf_readf_int", f.ReadFramesInt) &&
                     FindFunction(library, "sf_write_double", f.WriteDouble) &&
                     FindFunction(library, "sf_write_int", f.WriteInt);
  if (!found) {
    loaded.problem = std::string(kLibraryName) + " lacks a sound file function";
  }
  return loaded;
}

}  // namespace

const SoundFileLibrary* LoadSoundFileLibrary(std::string* why) {
  static const Loaded loaded = Load();
  if (!loaded.problem.empty()) {
    *why = loaded.problem;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace klangvirke::analysis
