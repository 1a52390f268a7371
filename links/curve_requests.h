// What a panel asks of the envelope and vibrato editors.
#pragma once

namespace klangvirke {

class CurveRequests {
 public:
  // Both curves drawn again, one after the other, on their timer.
  virtual void RedrawCurves() = 0;
  // The next envelope curve and the next damping curve, as their buttons
  // step them.
  virtual void StepEnvelopeCurve() = 0;
  virtual void StepDampingCurve() = 0;

 protected:
  ~CurveRequests() = default;
};

}  // namespace klangvirke
