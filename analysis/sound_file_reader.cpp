#include "analysis/sound_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>

#include "analysis/sound_file_library.h"

namespace klangvirke::analysis {
namespace {

struct SoundFileCloser {
  const SoundFileLibrary* sf;
  void operator()(SNDFILE* file) const { sf->Close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

bool IsEightBit(const SF_INFO& info) {
  const int subtype = info.format & SF_FORMAT_SUBMASK;
  return subtype == SF_FORMAT_PCM_U8 || subtype == SF_FORMAT_PCM_S8;
}

// The frames of the file, each the mean of its channels, as read by read
// (libsndfile's sf_readf_double or sf_readf_int).
template <typename Sample, typename Read>
std::vector<double> MixedFrames(SNDFILE* file, const SF_INFO& info, Read read) {
  const auto channels = static_cast<std::size_t>(info.channels);
  std::vector<double> mixed;
  mixed.reserve(static_cast<std::size_t>(info.frames));
  std::vector<Sample> block(4096 * channels);
  for (;;) {
    const sf_count_t got = read(file, block.data(), 4096);
    if (got <= 0) {
      break;
    }
    for (sf_count_t f = 0; f < got; ++f) {
      double sum = 0;
      for (std::size_t c = 0; c < channels; ++c) {
        sum += static_cast<double>(block[static_cast<std::size_t>(f) * channels + c]);
      }
      mixed.push_back(sum / static_cast<double>(channels));
    }
  }
  return mixed;
}

// 8-bit samples in steps of one (the silence of an unsigned file at 0).
// This program's sound truncates every value toward its silence byte 127,
// so a sample lies on average half a step nearer silence than the value it
// stands for; the silence byte is the file's mean, to the step, and half a
// step is added back on the side away from it. Full scale is 128 steps.
std::vector<double> UntruncatedEightBit(std::vector<double> steps) {
  if (steps.empty()) {
    return steps;
  }
  const double mean =
      std::accumulate(steps.begin(), steps.end(), 0.0) / static_cast<double>(steps.size());
  const double silence = std::round(mean);
  for (double& s : steps) {
    const double step = s - silence;
    s = (step > 0 ? step + 0.5 : step < 0 ? step - 0.5 : 0.0) / 128;
  }
  return steps;
}

std::variant<Recording, SoundFileError> ReadOpenFile(const SoundFileLibrary& sf, int fd) {
  SF_INFO info{};
  SoundFile file(sf.OpenFd(fd, SFM_READ, &info, SF_TRUE), SoundFileCloser{&sf});
  if (!file) {
    return SoundFileError{sf.ErrorText(nullptr)};
  }
  if (info.channels < 1 || info.samplerate < 1) {
    return SoundFileError{"the file holds no samples"};
  }
  if (info.frames > kMaxRecordingSamples) {
    return SoundFileError{"the recording is longer than ten minutes"};
  }
  Recording recording;
  recording.sampleRate = info.samplerate;
  if (IsEightBit(info)) {
    // As whole steps: libsndfile gives an 8-bit sample in the top byte.
    auto steps = MixedFrames<int>(file.get(), info, sf.ReadFramesInt);
    for (double& s : steps) {
      s = std::ldexp(s, -24);
    }
    recording.samples = UntruncatedEightBit(std::move(steps));
  } else {
    recording.samples = MixedFrames<double>(file.get(), info, sf.ReadFramesDouble);
  }
  if (sf.Error(file.get()) != SF_ERR_NO_ERROR) {
    return SoundFileError{sf.ErrorText(file.get())};
  }
  if (recording.samples.empty()) {
    return SoundFileError{"the file holds no samples"};
  }
  return recording;
}

}  // namespace

std::variant<Recording, SoundFileError> ReadSoundFile(const std::string& path) {
  std::string unloaded;
  const SoundFileLibrary* sf = LoadSoundFileLibrary(&unloaded);
  if (sf == nullptr) {
    return SoundFileError{unloaded};
  }
  // Not blocking: a FIFO with no writer is refused below instead of waited for.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return SoundFileError{std::strerror(errno)};
  }
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    return SoundFileError{"not a regular file"};
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return ReadOpenFile(*sf, fd);  // libsndfile closes fd
}

}  // namespace klangvirke::analysis
