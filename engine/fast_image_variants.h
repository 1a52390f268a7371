// The production image builder compiled for each instruction set; the
// program picks one at run time (fast_image.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/play_arguments.h"
#include "engine/tone_settings.h"
#include "engine/wave_layout.h"

namespace klangvirke {

// The builder works in blocks of this many samples, each computed from its
// first index alone.
constexpr int kFastBlockSamples = 512;

// Each variant builds a whole image on the calling thread, or the samples
// first..end-1 of the image layout describes into samples (the bytes after
// the header); first must be a whole number of blocks.
namespace generic {
WaveImage BuildFastWaveImage(const ToneSettings& settings, const PlayToneArgs& args);
void BuildFastSamples(const ToneSettings& settings, const PlayToneArgs& args,
                      const WaveLayout& layout, int first, int end, std::uint8_t* samples);
}  // namespace generic
namespace avx2 {
WaveImage BuildFastWaveImage(const ToneSettings& settings, const PlayToneArgs& args);
void BuildFastSamples(const ToneSettings& settings, const PlayToneArgs& args,
                      const WaveLayout& layout, int first, int end, std::uint8_t* samples);
}  // namespace avx2
namespace avx512 {
WaveImage BuildFastWaveImage(const ToneSettings& settings, const PlayToneArgs& args);
void BuildFastSamples(const ToneSettings& settings, const PlayToneArgs& args,
                      const WaveLayout& layout, int first, int end, std::uint8_t* samples);
}  // namespace avx512

struct FastVariant {
  const char* name;  // "generic", "avx2" or "avx512"
  WaveImage (*build)(const ToneSettings& settings, const PlayToneArgs& args);
  void (*samples)(const ToneSettings& settings, const PlayToneArgs& args, const WaveLayout& layout,
                  int first, int end, std::uint8_t* samples);
};

// The variants this processor can run, narrowest first; the program plays
// the last one.
std::vector<FastVariant> RunnableFastVariants();

}  // namespace klangvirke
