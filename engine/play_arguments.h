// What a caller of PlayTones hands over, in the order the callers name them.
#pragma once

#include <cstdint>

#include "engine/tone_settings.h"

namespace klangvirke {

struct PlayToneArgs {
  int NTones = 1;    // how many of the four tones sound
  int LengthMs = 0;  // the length of every tone
  int Delay2Ms = 0;  // start of tone 2 after tone 1
  double Freq1 = 0;  // hertz
  double Freq2 = 0;
  double Freq3 = 0;
  double Freq4 = 0;
  int Delay3Ms = 0;
  int Delay4Ms = 0;
  std::uint8_t VolFactor = 50;  // 50 for a tone that sounds alone
};

// The arguments the LYD button passes for the current settings.
PlayToneArgs PlayArgumentsFor(const ToneSettings& settings, std::uint8_t volFactor);

}  // namespace klangvirke
