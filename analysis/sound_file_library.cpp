/*
 * Looks up libsndfile's functions by name and keeps them as one table of typed pointers for every
 * caller.
 */
#include "analysis/sound_file_library.h"

#include "platform/shared_library.h"

namespace klangvirke::analysis {
namespace {

// The name the libsndfile runtime package installs the library under.
constexpr const char* kLibraryName = "libsndfile.so.1";

bool FindAll(void* library, SoundFileLibrary& f) {
  using platform::FindFunction;
  // The chain stops at the first name not found, so a table counts as usable only when the whole
  // chain holds.
  return FindFunction(library, "sf_open_fd", f.OpenFd) &&
         FindFunction(library, "sf_open_virtual", f.OpenVirtual) &&
         FindFunction(library, "sf_close", f.Close) && FindFunction(library, "sf_error", f.Error) &&
         FindFunction(library, "sf_strerror", f.ErrorText) &&
         FindFunction(library, "sf_readf_double", f.ReadFramesDouble) &&
         FindFunction(library, "sf_readf_int", f.ReadFramesInt) &&
         FindFunction(library, "sf_write_double", f.WriteDouble) &&
         FindFunction(library, "sf_write_int", f.WriteInt);
}

}  // namespace

const SoundFileLibrary* LoadSoundFileLibrary(std::string* why) {
  // A function-local static is set up once, even with several threads calling; a failure is kept
  // like a success, and later calls do not retry.
  static const auto loaded = platform::LoadFunctions<SoundFileLibrary>(
      kLibraryName, "lacks a sound file function", FindAll);
  return loaded.Get(why);
}

}  // namespace klangvirke::analysis
