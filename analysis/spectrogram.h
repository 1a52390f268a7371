// A short-time Fourier transform of a sound: Hann-windowed frames a quarter
// of a window apart, each bin's power. The power is kept as it is; whoever
// shows it takes the decibels of only what is shown.
#pragma once

#include <span>
#include <vector>

namespace klangvirke::analysis {

struct Spectrogram {
  int sampleRate = 0;
  int window = 0;  // samples per frame, a power of two
  int hop = 0;     // samples from one frame's start to the next
  int bins = 0;    // window / 2 + 1, bin b at b * sampleRate / window hertz
  int frames = 0;
  // frames * bins powers, frame after frame; a sinusoid of amplitude a
  // (full scale 1) has the power a^2 at its bin.
  std::vector<float> power;

  float PowerAt(int frame, int bin) const {
    return power[static_cast<std::size_t>(frame) * bins + bin];
  }
  double BinHertz(int bin) const { return bin * static_cast<double>(sampleRate) / window; }
  // The time of the middle of a frame, from the sound's start, seconds.
  double FrameSeconds(int frame) const {
    return (frame * hop + window / 2) / static_cast<double>(sampleRate);
  }
};

// The window is the power of two nearest 46 ms of samples (2048 at 44100
// samples a second, 1024 at 22050, 512 at 11025): fine enough in frequency
// to part partials of a tone of 50 Hz, short enough to show a vibrato.
// Samples past either end count as silence; a sound shorter than a window
// still gives one frame.
Spectrogram ComputeSpectrogram(std::span<const double> samples, int sampleRate);

// The samples of an 8-bit WAVE image as the analysis takes them: full scale
// 128 steps around the silence byte 127.
std::vector<double> SamplesOfImage(std::span<const unsigned char> image);

}  // namespace klangvirke::analysis
