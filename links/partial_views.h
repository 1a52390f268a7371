// What the panels ask of the partials' two views, the simple sliders and
// the extended model's sine/cosine sliders.
#pragma once

#include <optional>
#include <string>

namespace klangvirke {

class PartialViews {
 public:
  virtual bool ExtendedModelShown() const = 0;
  // Puts a partial's slider of a view to the place that stands for level,
  // as code moves it (its change handler runs); a slider whose control
  // table entry is not filled yet is left alone.
  virtual void SetSimpleSliderLevel(int partial, int level) = 0;
  virtual void SetSinCosSliderLevel(int row, int partial, int level) = 0;
  // The partial's level taken from its simple slider, as the slider's change
  // handler takes it, also where the slider has not moved.
  virtual void ApplySimpleSlider(int partial) = 0;
  // The level a partial's simple slider stands for; none while its control
  // table entry is not filled.
  virtual std::optional<int> LevelOnSimpleSlider(int partial) const = 0;
  // A text on a partial's simple value panel, once its table entry is filled.
  virtual void ShowOnSimplePanel(int partial, const std::string& text) = 0;
  // The simple sliders and their value panels disabled, the panels flat.
  virtual void DisableSimpleView() = 0;
  // While the simple view is locked it cannot show the partials' levels
  // (a negative sine part or a cosine part), and the model switch carries
  // nothing between the views.
  virtual bool SimpleModelLocked() const = 0;
  // New levels set on the simple view: the extended view no longer holds it.
  virtual void UnlockSimpleModel() = 0;

 protected:
  ~PartialViews() = default;
};

}  // namespace klangvirke
