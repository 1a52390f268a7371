// What the model switch asks of the controls around the partials: the
// extended view takes the place of the frequency group, the tone controls
// and the curve editors, and offers the wave-shape presets.
#pragma once

namespace klangvirke {

class ViewSwitchRequests {
 public:
  // The frequency group, the tone count's buttons, the sliders and panels of
  // tone 1 and of the tones up to the tone count, and the curve editors;
  // the controls of tones beyond the count keep their visibility.
  virtual void ShowSimpleViewControls(bool shown) = 0;
  virtual void ShowWaveShapePresets(bool shown) = 0;

 protected:
  ~ViewSwitchRequests() = default;
};

}  // namespace klangvirke
