// The example sequence that the vibrato examples run and the presets share.
#pragma once

namespace klangvirke {

class ExampleRequests {
 public:
  // Starts the sequence; its first tick will be fromTick (example_ticks.h).
  virtual void StartExampleSequence(int fromTick) = 0;
  virtual bool ExampleSequenceRunning() const = 0;
  // The tick the running sequence has reached.
  virtual int ExampleSequenceStep() const = 0;

 protected:
  ~ExampleRequests() = default;
};

}  // namespace klangvirke
