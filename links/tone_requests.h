// What a panel asks of the tones: a tone's frequency, set as its slider
// sets it.
#pragma once

namespace klangvirke {

class ToneRequests {
 public:
  // Puts the frequency slider of tone 1..4 at tenths of a hertz, as code
  // moves it (its change handler runs).
  virtual void SetToneFrequency(int tone, int tenthsOfHertz) = 0;

 protected:
  ~ToneRequests() = default;
};

}  // namespace klangvirke
