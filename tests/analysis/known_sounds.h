// Sounds of known make for the analysis tests: what klangvirke-wav writes
// for given settings, as files read back the way the analysis reads them.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "analysis/sound_file_reader.h"
#include "analysis/sound_file_writer.h"
#include "engine/image_builders.h"
#include "engine/play_arguments.h"
#include "engine/tone_settings.h"

namespace klangvirke::testing {

// A file in the test's temporary folder, removed when it goes.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& suffix) {
    std::string pattern = ::testing::TempDir() + "klangvirke_XXXXXX" + suffix;
    const int fd = mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (fd >= 0) {
      close(fd);
    }
    path_ = pattern;
  }
  ~TemporaryFile() { std::remove(path_.c_str()); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& Path() const { return path_; }

  void Write(const std::vector<std::uint8_t>& bytes) const {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
  }

 private:
  std::string path_;
};

inline ToneSettings Normalised(ToneSettings settings) {
  NormalisePartials(settings);
  return settings;
}

// The 8-bit WAVE image the LYD button plays for one tone alone.
inline WaveImage ImageOf(const ToneSettings& settings) {
  const ToneSettings s = Normalised(settings);
  return BuildWaveImage(s, PlayArgumentsFor(s, 50));
}

inline analysis::Recording ReadBack(const TemporaryFile& file) {
  auto read = analysis::ReadSoundFile(file.Path());
  if (const auto* error = std::get_if<analysis::SoundFileError>(&read)) {
    ADD_FAILURE() << "cannot read " << file.Path() << ": " << error->reason;
    return {};
  }
  return std::get<analysis::Recording>(std::move(read));
}

// The sound as an 8-bit WAVE file, read back.
inline analysis::Recording EightBitRecording(const ToneSettings& settings) {
  TemporaryFile file(".wav");
  file.Write(ImageOf(settings));
  return ReadBack(file);
}

// The same values as a 16-bit FLAC file, read back.
inline analysis::Recording FlacRecording(const ToneSettings& settings) {
  const ToneSettings s = Normalised(settings);
  const auto values = ComputeMixValues(s, PlayArgumentsFor(s, 50));
  const auto bytes =
      analysis::EncodeSoundFile(values, s.SampleRate, analysis::SoundFormat::Flac, 16);
  TemporaryFile file(".flac");
  file.Write(std::get<std::vector<std::uint8_t>>(bytes));
  return ReadBack(file);
}

// White noise of the given root mean square, the same every run.
inline std::vector<double> WhiteNoise(std::size_t count, double rms, unsigned seed) {
  std::mt19937 generator(seed);
  std::normal_distribution<double> normal(0.0, rms);
  std::vector<double> noise(count);
  for (double& n : noise) {
    n = normal(generator);
  }
  return noise;
}

inline double RootMeanSquare(const std::vector<double>& samples) {
  double sum = 0;
  for (const double s : samples) {
    sum += s * s;
  }
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

}  // namespace klangvirke::testing
