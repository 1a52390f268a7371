/*
 * Computes what the sound picture shows and paints its spectrogram. SoundPictureOf reads a WAVE
 * image and passes its samples to SoundPictureOfRecording, which fills in the spectrogram, the
 * peak power, the fundamental and the partials' levels, in that order, since later values build on
 * earlier ones. SpectrogramImage then finds a frame for each column and a frequency for each row,
 * and gets the pixel's colour through DecibelsAt and ColourOf.
 */
#include "app/sound_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/tone_analysis.h"

namespace klangvirke {
namespace {

// Red, green and blue at nine evenly spaced stops, from dark violet at 0 to yellow at 1.
constexpr std::array<std::array<int, 3>, 9> kViridis = {{{68, 1, 84},
                                                         {71, 44, 122},
                                                         {59, 81, 139},
                                                         {44, 113, 142},
                                                         {33, 144, 141},
                                                         {39, 173, 129},
                                                         {92, 200, 99},
                                                         {170, 220, 50},
                                                         {253, 231, 37}}};

// The partials' levels from the spectrogram: each partial's largest power
// within two bins of its frequency, summed over the frames at least a
// tenth as loud as the loudest.
OneBased<double, kPartialCount> PartialDecibels(const SoundPicture& p) {
  OneBased<double, kPartialCount> levels{};
  // -1000 dB stands for a partial that is absent, where a logarithm of 0 would give minus
  // infinity.
  levels.fill(-1000);
  const auto& s = p.spectrogram;
  std::vector<double> frameTotals(static_cast<std::size_t>(s.frames));
  for (int f = 0; f < s.frames; ++f) {
    for (int b = 0; b < s.bins; ++b) {
      frameTotals[f] += s.PowerAt(f, b);
    }
  }
  const double loudest = *std::max_element(frameTotals.begin(), frameTotals.end());
  OneBased<double, kPartialCount> sums{};
  for (int k = 1; k <= kPartialCount; ++k) {
    const double hertz = k * p.fundamental;
    // A partial at or above half the sample rate cannot be in the samples, so it keeps -1000.
    if (hertz >= p.sampleRate / 2.0 || p.fundamental <= 0) {
      continue;
    }
    // The bin nearest the partial: 440 Hz with a window of 1024 at 22050 Hz gives 20.4, so bins 18
    // to 22 are searched.
    const int centre = static_cast<int>(std::lround(hertz * s.window / s.sampleRate));
    for (int f = 0; f < s.frames; ++f) {
      if (frameTotals[f] < 0.1 * loudest) {
        continue;
      }
      float most = 0;
      for (int b = std::max(0, centre - 2); b <= std::min(s.bins - 1, centre + 2); ++b) {
        most = std::max(most, s.PowerAt(f, b));
      }
      sums[k] += most;
    }
  }
  // Partials count from 1, so element 0 is left out.
  const double strongest = *std::max_element(sums.begin() + 1, sums.end());
  for (int k = 1; k <= kPartialCount; ++k) {
    if (sums[k] > 0 && strongest > 0) {
      // The strongest partial gets 0 dB and one with a tenth of its power -10 dB.
      levels[k] = 10 * std::log10(sums[k] / strongest);
    }
  }
  return levels;
}

}  // namespace

SoundPicture SoundPictureOf(const std::vector<std::uint8_t>& image, double settingHertz) {
  // The sample rate ends at byte 27 of the header, so anything shorter gives an empty picture.
  if (image.size() < 28) {
    return {};
  }
  // The rate is stored lowest byte first: 34, 86, 0, 0 gives 34 + 86 * 256 = 22050.
  const int rate = image[24] | image[25] << 8 | image[26] << 16 | image[27] << 24;
  return SoundPictureOfRecording({rate, analysis::SamplesOfImage(image)}, settingHertz);
}

SoundPicture SoundPictureOfRecording(const analysis::Recording& recording, double settingHertz) {
  SoundPicture picture;
  picture.samples = recording.samples;
  picture.sampleRate = recording.sampleRate;
  if (picture.samples.empty() || picture.sampleRate <= 0) {
    // Cleared for a bad rate as well, so that a picture without a spectrogram has no samples
    // either.
    picture.samples.clear();
    return picture;
  }
  picture.spectrogram = analysis::ComputeSpectrogram(picture.samples, picture.sampleRate);
  picture.peakPower =
      *std::max_element(picture.spectrogram.power.begin(), picture.spectrogram.power.end());
  const auto found = analysis::AnalyseTone(recording);
  const auto* tone = std::get_if<analysis::AnalysedTone>(&found);
  picture.fundamental = tone != nullptr ? tone->frequency : settingHertz;
  // Leaves room for 13 times the fundamental, but shows at least 1000 Hz and at most half the
  // sample rate: 440 Hz gives 5720, 50 Hz gives 1000.
  picture.topHertz = std::min(picture.sampleRate / 2.0, std::max(1000.0, 13 * picture.fundamental));
  // The analysis's levels where it finds a tone: it takes the 8-bit step's
  // truncation into account, which the spectrogram shows as it is.
  picture.partialDecibels = PartialDecibels(picture);
  if (tone != nullptr) {
    for (int k = 1; k <= kPartialCount; ++k) {
      // These levels are amplitudes, hence 20 and not the 10 used for powers: 0.5 gives about -6
      // dB.
      picture.partialDecibels[k] = tone->levels[k] > 0 ? 20 * std::log10(tone->levels[k]) : -1000;
    }
  }
  return picture;
}

int SoundPicture::FrameAt(double seconds) const {
  const auto& s = spectrogram;
  if (s.hop <= 0) {
    return 0;
  }
  // A frame stands for the middle of its window, so half a window is taken off: 1 s at 22050 Hz
  // with window 1024 and hop 256 gives 84.1, frame 84.
  const double frame = (seconds * sampleRate - s.window / 2.0) / s.hop;
  return std::clamp(static_cast<int>(std::lround(frame)), 0, std::max(0, s.frames - 1));
}

QRgb ColourOf(double value) {
  const double at = std::clamp(value, 0.0, 1.0) * (kViridis.size() - 1);
  // Held at the last stop but one, so that low + 1 exists for value 1 too. A value of 0.3 gives at
  // = 2.4, so low is 2, part is 0.4 and red is 59 * 0.6 + 44 * 0.4 = 53.
  const auto low = static_cast<std::size_t>(std::min(at, kViridis.size() - 2.0));
  const double part = at - static_cast<double>(low);
  const auto mix = [&](int channel) {
    return static_cast<int>(
        std::lround(kViridis[low][channel] * (1 - part) + kViridis[low + 1][channel] * part));
  };
  return qRgb(mix(0), mix(1), mix(2));
}

double DecibelsAt(const SoundPicture& picture, int frame, double hertz) {
  const auto& s = picture.spectrogram;
  // Silence has no peak to divide by, so it lies at the bottom of the range.
  if (picture.Empty() || picture.peakPower <= 0) {
    return -kDecibelRange;
  }
  const int bin =
      std::clamp(static_cast<int>(std::lround(hertz * s.window / s.sampleRate)), 0, s.bins - 1);
  const double power = s.PowerAt(std::clamp(frame, 0, s.frames - 1), bin);
  const double decibels = power > 0 ? 10 * std::log10(power / picture.peakPower) : -kDecibelRange;
  return std::clamp(decibels, -kDecibelRange, 0.0);
}

QImage SpectrogramImage(const SoundPicture& picture, int width, int height) {
  QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  image.fill(ColourOf(0));
  if (picture.Empty()) {
    return image;
  }
  std::vector<int> frames(static_cast<std::size_t>(image.width()));
  for (int x = 0; x < image.width(); ++x) {
    // Taken at the middle of the column, and worked out once since it is the same for each row.
    frames[x] = picture.FrameAt((x + 0.5) * picture.Seconds() / image.width());
  }
  for (int y = 0; y < image.height(); ++y) {
    // Row 0 is topHertz and the last row 0 Hz. The max keeps an image one pixel high from dividing
    // by zero.
    const double hertz =
        picture.topHertz * (image.height() - 1 - y) / std::max(1, image.height() - 1);
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Maps -kDecibelRange to 0 and the peak's 0 dB to 1.
      row[x] = ColourOf(1 + DecibelsAt(picture, frames[x], hertz) / kDecibelRange);
    }
  }
  return image;
}

}  // namespace klangvirke
