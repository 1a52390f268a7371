/*
 * Converts stored tenths of a hertz to hertz, so 4400 becomes 440.0, and passes the tone count,
 * length and delays on in unchanged units.
 */
#include "engine/play_arguments.h"

namespace klangvirke {

PlayToneArgs PlayArgumentsFor(const ToneSettings& s, std::uint8_t volFactor) {
  PlayToneArgs a;
  a.NTones = s.ToneCount;
  a.LengthMs = s.ToneLength;
  a.Delay2Ms = s.ToneStart[2];
  a.Freq1 = s.ToneFreq[1] / 10.0;
  a.Freq2 = s.ToneFreq[2] / 10.0;
  a.Freq3 = s.ToneFreq[3] / 10.0;
  a.Freq4 = s.ToneFreq[4] / 10.0;
  a.Delay3Ms = s.ToneStart[3];
  a.Delay4Ms = s.ToneStart[4];
  a.VolFactor = volFactor;
  return a;
}

}  // namespace klangvirke
