// The production image builder compiled for each instruction set; the
// program picks one at run time (fast_image.cpp).
#pragma once

#include <vector>

#include "engine/play_arguments.h"
#include "engine/tone_settings.h"
#include "engine/wave_layout.h"

namespace klangvirke {
namespace generic {
WaveImage BuildFastWaveImage(const ToneSettings& settings, const PlayToneArgs& args);
}
namespace avx2 {
WaveImage BuildFastWaveImage(const ToneSettings& settings, const PlayToneArgs& args);
}
namespace avx512 {
WaveImage BuildFastWaveImage(const ToneSettings& settings, const PlayToneArgs& args);
}

struct FastVariant {
  const char* name;  // "generic", "avx2" or "avx512"
  WaveImage (*build)(const ToneSettings& settings, const PlayToneArgs& args);
};

// The variants this processor can run, narrowest first; the program plays
// the last one.
std::vector<FastVariant> RunnableFastVariants();
}  // namespace klangvirke
