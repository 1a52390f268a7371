// The web edition has no libsndfile: it saves the sound only as the 8-bit
// WAVE image LYD plays, which needs no encoder, and offers no wider type.
#include "analysis/sound_file_writer.h"

namespace klangvirke::analysis {

std::variant<std::vector<std::uint8_t>, std::string> EncodeSoundFile(
    std::span<const double> /*values*/, int /*sampleRate*/, SoundFormat /*format*/, int /*bits*/) {
  return std::string("this edition writes the 8-bit WAVE sound only");
}

}  // namespace klangvirke::analysis
