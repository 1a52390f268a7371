// Sound files wider than the 8-bit WAVE the program plays: 16- or 24-bit
// WAVE and FLAC, and Ogg Vorbis, made from the values before the byte step.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace klangvirke::analysis {

enum class SoundFormat { Wave, Flac, Ogg };

// The sample of a value v (the mix per tone, whose byte is trunc(v) + 127)
// at bits 16 or 24: v times 2^(bits - 8), rounded to the nearest integer
// (halves to even) and held within -2^(bits - 1) .. 2^(bits - 1) - 1. So a
// step of the 8-bit sound is 256 steps at 16 bits and 65536 at 24, and
// silence is 0.
std::int32_t WideSample(double value, int bits);

// The whole file in memory. bits is 16 or 24 for Wave and Flac; Ogg takes
// the values divided by 128 (held within -1..1) and compresses them, so it
// has no bit depth of its own and bits is not read. A line in English when
// libsndfile cannot make the file.
std::variant<std::vector<std::uint8_t>, std::string> EncodeSoundFile(std::span<const double> values,
                                                                     int sampleRate,
                                                                     SoundFormat format, int bits);

}  // namespace klangvirke::analysis
