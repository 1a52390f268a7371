// What the presets and examples ask of the partials' two views, the simple
// sliders and the extended model's sine/cosine sliders.
#pragma once

namespace klangvirke {

class PartialViews {
 public:
  virtual bool ExtendedModelShown() const = 0;
  // Puts a partial's slider of a view to the place that stands for level,
  // as code moves it (its change handler runs); a slider whose control
  // table entry is not filled yet is left alone.
  virtual void SetSimpleSliderLevel(int partial, int level) = 0;
  virtual void SetSinCosSliderLevel(int row, int partial, int level) = 0;
  // New levels set on the simple view: the extended view no longer holds it.
  virtual void UnlockSimpleModel() = 0;

 protected:
  ~PartialViews() = default;
};

}  // namespace klangvirke
