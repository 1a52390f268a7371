// The formula's pieces: where each stands in each of the twelve formulas.
#include "tutorial/tutorial_panel.h"

namespace klangvirke {

void TutorialPanel::ComputeFormulaPlaces() {
  State.Placement = ComputeFormulaPlacement();
}

}  // namespace klangvirke
