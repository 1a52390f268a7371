/*
 * Encodes a mix as a sound file without touching the disk. libsndfile is given callbacks over a
 * growing byte vector with a position, and the samples are passed to it in blocks, as integers for
 * Wave and Flac and as doubles for Ogg. The bytes are taken only after the handle is closed,
 * because closing can still write to them.
 */
#include "analysis/sound_file_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis/sound_file_library.h"

namespace klangvirke::analysis {
namespace {

// A file in memory that libsndfile writes to and seeks in.
struct MemoryFile {
  std::vector<std::uint8_t> bytes;
  sf_count_t position = 0;
};

MemoryFile& Of(void* data) {
  return *static_cast<MemoryFile*>(data);
}

SF_VIRTUAL_IO MemoryIo() {
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* data) { return static_cast<sf_count_t>(Of(data).bytes.size()); };
  io.seek = [](sf_count_t offset, int whence, void* data) {
    MemoryFile& file = Of(data);
    const sf_count_t base = whence == SEEK_SET   ? 0
                            : whence == SEEK_CUR ? file.position
                                                 : static_cast<sf_count_t>(file.bytes.size());
    // A seek before the start is held at 0; one past the end is let stand, and the next write
    // fills the gap.
    file.position = std::max<sf_count_t>(0, base + offset);
    return file.position;
  };
  io.read = [](void* ptr, sf_count_t count, void* data) {
    MemoryFile& file = Of(data);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    // With the position at or past the end the difference is zero or negative, and the clamp makes
    // it a read of 0 bytes.
    const sf_count_t got = std::clamp<sf_count_t>(size - file.position, 0, count);
    std::memcpy(ptr, file.bytes.data() + file.position, static_cast<std::size_t>(got));
    file.position += got;
    return got;
  };
  io.write = [](const void* ptr, sf_count_t count, void* data) {
    MemoryFile& file = Of(data);
    const auto end = static_cast<std::size_t>(file.position + count);
    // The vector only grows: writing over earlier bytes, as when a header is brought up to date
    // after the samples, leaves the length alone.
    if (file.bytes.size() < end) {
      file.bytes.resize(end);
    }
    std::memcpy(file.bytes.data() + file.position, ptr, static_cast<std::size_t>(count));
    file.position += count;
    return count;
  };
  io.tell = [](void* data) { return Of(data).position; };
  return io;
}

int FormatCode(SoundFormat format, int bits) {
  // Any depth other than 24 is written as 16 bits.
  const int depth = bits == 24 ? SF_FORMAT_PCM_24 : SF_FORMAT_PCM_16;
  switch (format) {
    case SoundFormat::Wave:
      return SF_FORMAT_WAV | depth;
    case SoundFormat::Flac:
      return SF_FORMAT_FLAC | depth;
    case SoundFormat::Ogg:
      return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  }
  return 0;
}

// Writes the samples of values in blocks; false when libsndfile stops short.
bool WriteSamples(const SoundFileLibrary& sf, SNDFILE* file, std::span<const double> values,
                  SoundFormat format, int bits) {
  constexpr std::size_t kBlock = 4096;
  std::vector<int> wide(kBlock);
  std::vector<double> scaled(kBlock);
  for (std::size_t at = 0; at < values.size(); at += kBlock) {
    const std::size_t count = std::min(kBlock, values.size() - at);
    sf_count_t written = 0;
    if (format == SoundFormat::Ogg) {
      for (std::size_t i = 0; i < count; ++i) {
        scaled[i] = std::clamp(values[at + i] / 128, -1.0, 1.0);
      }
      written = sf.WriteDouble(file, scaled.data(), static_cast<sf_count_t>(count));
    } else {
      // libsndfile takes int samples left-justified in 32 bits.
      for (std::size_t i = 0; i < count; ++i) {
        // A value of 1 becomes 256 at 16 bits and 65536 at 24, and the shift by 16 or 8 brings
        // both to 2^24. It is done unsigned so that negative samples keep their bit pattern.
        wide[i] = static_cast<int>(static_cast<std::uint32_t>(WideSample(values[at + i], bits))
                                   << (32 - bits));
      }
      written = sf.WriteInt(file, wide.data(), static_cast<sf_count_t>(count));
    }
    if (written != static_cast<sf_count_t>(count)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::int32_t WideSample(double value, int bits) {
  const double top = std::ldexp(1.0, bits - 1);
  // The rounding follows the current floating-point mode, to nearest even by default: 1.003 at 16
  // bits is 256.768 and gives 257.
  const double scaled = std::nearbyint(std::ldexp(value, bits - 8));
  // A value that is not a number is silence, as in the 8-bit sound.
  if (!(scaled == scaled)) {
    return 0;
  }
  // Held in range before the cast, since converting a double that does not fit is undefined; 130
  // at 16 bits would be 33280 and becomes 32767.
  return static_cast<std::int32_t>(std::clamp(scaled, -top, top - 1));
}

std::variant<std::vector<std::uint8_t>, std::string> EncodeSoundFile(std::span<const double> values,
                                                                     int sampleRate,
                                                                     SoundFormat format, int bits) {
  std::string unloaded;
  const SoundFileLibrary* sf = LoadSoundFileLibrary(&unloaded);
  if (sf == nullptr) {
    return "cannot make the sound file: " + unloaded;
  }
  MemoryFile memory;
  SF_VIRTUAL_IO io = MemoryIo();
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = 1;
  info.format = FormatCode(format, bits);
  // The callbacks get the address of memory, so it has to stay in place until Close.
  SNDFILE* file = sf->OpenVirtual(&io, SFM_WRITE, &info, &memory);
  if (file == nullptr) {
    return std::string("cannot make the sound file: ") + sf->ErrorText(nullptr);
  }
  const bool complete = WriteSamples(*sf, file, values, format, bits);
  // Copied before Close, which ends the handle the text is asked from.
  const std::string problem = complete ? "" : sf->ErrorText(file);
  // Close comes first in the test so that the handle is released even when the writing stopped
  // short.
  if (sf->Close(file) != 0 || !complete) {
    return "cannot make the sound file: " + problem;
  }
  return std::move(memory.bytes);
}

}  // namespace klangvirke::analysis
