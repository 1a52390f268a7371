// What -v tells about the sound written: its length, its peak and whether
// any sample was clipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace klangvirke::wav {

struct SoundSummary {
  int samples = 0;
  int sampleRate = 0;
  int peak = 0;     // the largest distance of a sample from silence, 0..128
  int clipped = 0;  // the samples held at the byte's ends (0 or 255)
};

// The summary of an 8-bit WAVE image as LYD plays it.
SoundSummary Summarise(const std::vector<std::uint8_t>& image);

// "2.500 s at 22050 samples a second, peak 74 % of full scale, no sample
// clipped".
std::string SummaryText(const SoundSummary& summary);

}  // namespace klangvirke::wav
