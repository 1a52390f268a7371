// What a panel asks of the envelope and vibrato editors.
#pragma once

namespace klangvirke {

class CurveRequests {
 public:
  // Both curves drawn again, one after the other, on their timer.
  virtual void RedrawCurves() = 0;
  // The next envelope curve, as its button steps it.
  virtual void StepEnvelopeCurve() = 0;
  // The next damping curve even without vibrato, and without saying that
  // there is none; the next redraw of the curves warns again.
  virtual void StepDampingCurveQuietly() = 0;
  // Puts the vibrato's depth slider at tenths of a hertz and its rate slider
  // at hertz, as code moves them (their change handlers run).
  virtual void SetVibrato(int depthTenths, int rateHertz) = 0;

 protected:
  ~CurveRequests() = default;
};

}  // namespace klangvirke
