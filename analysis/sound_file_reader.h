// Reading a recording from a sound file of any type libsndfile knows (WAVE,
// FLAC, Ogg Vorbis and Opus, MP3 among them).
#pragma once

#include <string>
#include <variant>

#include "analysis/recording.h"

namespace klangvirke::analysis {

struct SoundFileError {
  std::string reason;  // libsndfile's words, in English
};

// The longest recording read: ten minutes at 48000 samples a second. A
// longer file is refused rather than read into memory.
inline constexpr long long kMaxRecordingSamples = 10LL * 60 * 48000;

// The file's channels mixed into one. An 8-bit file is taken as this
// program writes one: each sample was truncated toward its silence byte, so
// half a step is added back away from silence (see the reader).
std::variant<Recording, SoundFileError> ReadSoundFile(const std::string& path);

}  // namespace klangvirke::analysis
