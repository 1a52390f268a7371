// libsndfile's functions, looked up the first time a sound file is read or
// made rather than linked into the program: libsndfile pulls in the codecs
// of FLAC, Ogg, Vorbis, Opus and MP3, and a window or a klangvirke-wav run
// that never touches a sound file should not load them.
#pragma once

#include <sndfile.h>

#include <string>

namespace klangvirke::analysis {

struct SoundFileLibrary {
  decltype(&sf_open_fd) OpenFd;
  decltype(&sf_open_virtual) OpenVirtual;
  decltype(&sf_close) Close;
  decltype(&sf_error) Error;
  decltype(&sf_strerror) ErrorText;
  decltype(&sf_readf_double) ReadFramesDouble;
  decltype(&sf_readf_int) ReadFramesInt;
  decltype(&sf_write_double) WriteDouble;
  decltype(&sf_write_int) WriteInt;
};

// The library, loaded once for the whole process and kept; nullptr when it
// or one of its functions cannot be found, with the reason in *why.
const SoundFileLibrary* LoadSoundFileLibrary(std::string* why);

}  // namespace klangvirke::analysis
