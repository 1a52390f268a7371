// Three ways to compute the same WAVE image of one to four tones.
//
// BuildWaveImage is the one the program plays. The other two follow the
// sample loop one term at a time and exist to check and to measure it:
// BuildReferenceWaveImage in long double (the precision the sound was first
// defined in) is the oracle of the tests, BuildPlainWaveImage in double is the
// yardstick of the benchmarks.
#pragma once

#include <vector>

#include "engine/play_arguments.h"
#include "engine/tone_settings.h"
#include "engine/wave_layout.h"

namespace klangvirke {

WaveImage BuildWaveImage(const ToneSettings& settings, const PlayToneArgs& args);
WaveImage BuildReferenceWaveImage(const ToneSettings& settings, const PlayToneArgs& args);
WaveImage BuildPlainWaveImage(const ToneSettings& settings, const PlayToneArgs& args);

// Every sample of the plain builder before its byte step: the mix divided by
// the tone count, whose truncation toward zero lifted by 127 is the sample
// byte (within -127..128 for the sounds the window makes). Sound files wider
// than 8 bits are made from these values.
std::vector<double> ComputeMixValues(const ToneSettings& settings, const PlayToneArgs& args);

}  // namespace klangvirke
