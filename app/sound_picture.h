// What the sound's picture shows of one sound: its samples, their
// spectrogram, the tone's frequency for the partials' marks and the levels
// of the partials, and the drawing of it into an image.
#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <vector>

#include "analysis/recording.h"
#include "analysis/spectrogram.h"
#include "engine/tone_settings.h"

namespace klangvirke {

struct SoundPicture {
  int sampleRate = 0;
  std::vector<double> samples;  // full scale 1
  analysis::Spectrogram spectrogram;
  float peakPower = 0;     // the spectrogram's largest power
  double fundamental = 0;  // hertz: the analysed tone's, else tone 1's setting
  double topHertz = 0;     // the spectrogram shows 0 .. topHertz
  // Levels of partials 1..12 in dB under the strongest (0 for the
  // strongest); below -120 for a partial that is not there or lies above
  // the top. Element 0 unused.
  OneBased<double, kPartialCount> partialDecibels{};

  // The spectrogram's frame whose middle lies nearest the time.
  int FrameAt(double seconds) const;

  double Seconds() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
  bool Empty() const { return samples.empty(); }
};

// The picture of an 8-bit WAVE image as LYD plays it. The frequency of the
// partials' marks and their levels are those the analysis finds in the
// sound, or, where it finds no one tone (two tones, say), settingHertz and
// the spectrogram's levels there.
SoundPicture SoundPictureOf(const std::vector<std::uint8_t>& image, double settingHertz);
// The same of a recording's samples.
SoundPicture SoundPictureOfRecording(const analysis::Recording& recording, double settingHertz);

// The decibels the colours span: from the peak down this far.
inline constexpr double kDecibelRange = 80;

// A perceptually uniform colour map that readers with the common colour
// blindnesses see in the same order, dark blue through green to yellow
// (viridis, from nine of its points); value 0..1.
QRgb ColourOf(double value);

// The level in dB under the peak at a frame and frequency, within
// -kDecibelRange..0.
double DecibelsAt(const SoundPicture& picture, int frame, double hertz);

// The spectrogram as an image of the given size: time from left to right,
// frequency 0 .. topHertz from bottom to top, the colour the level.
QImage SpectrogramImage(const SoundPicture& picture, int width, int height);

}  // namespace klangvirke
