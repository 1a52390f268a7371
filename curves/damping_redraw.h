// The vibrato editor's part in the curve redraw that the envelope editor's
// timer runs: the damping curve is drawn again on the redraw's second tick,
// and its number shown after every tick.
#pragma once

namespace klangvirke {

class DampingRedraw {
 public:
  // The damping curve drawn again under the number it has, without the
  // message a step without vibrato gives.
  virtual void RedrawDampingCurve() = 0;
  // After every tick of the redraw: a step without vibrato warns again, and
  // the label shows the curve's number, or 0 while there is no vibrato.
  virtual void AfterCurveRedrawTick() = 0;

 protected:
  ~DampingRedraw() = default;
};

}  // namespace klangvirke
