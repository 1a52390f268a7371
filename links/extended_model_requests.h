// What a panel asks of the extended model: the switch between the two
// views of the partials, and a drawing of the waveform graph.
#pragma once

namespace klangvirke {

class ExtendedModelRequests {
 public:
  // The model switch, as its button makes it.
  virtual void SwitchModel() = 0;
  // The waveform graph drawn again from the levels as they stand.
  virtual void DrawWaveformGraph() = 0;

 protected:
  ~ExtendedModelRequests() = default;
};

}  // namespace klangvirke
