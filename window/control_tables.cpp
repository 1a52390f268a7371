// The numbered control tables: filled at every start and reset,
// with the start state of their members.
#include "window/columns.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

template <typename T>
void Fill(platform::ControlTable<T, 12>& table, const Row12<T>& members) {
  for (int n = 1; n <= 12; ++n) {
    table.Fill(n, members[static_cast<std::size_t>(n - 1)]);
  }
}

}  // namespace

void TForm1::BtnGivNavnClick() {
  const NumberedControls members = NumberedControlsOf(*this);

  // 1. The tables of the simple model and of the formula.
  Fill(FormulaPanel, members.formulaPanels);
  Fill(PartialSlider, members.partialSliders);
  Fill(PartialPanel, members.partialPanels);
  Fill(BarPanel, members.barPanels);
  Fill(CbPanel, members.cbPanels);

  // 2. Undo the extended model's disabling of the simple sliders.
  for (int n = 1; n <= 12; ++n) {
    PartialSlider[n]->SetEnabled(true);
    PartialPanel[n]->SetEnabled(true);
    PartialPanel[n]->SetBevelOuter(platform::Bevel::Raised);
  }

  // 3. The sine/cosine sliders.
  Fill(SinCosSlider[kSineRow], members.sineSliders);
  Fill(SinCosSlider[kCosineRow], members.cosineSliders);

  // 4. Every cosine slider back to 0; one that moves runs its change
  //    operation. The sine row keeps its positions.
  for (int n = 1; n <= 12; ++n) {
    SinCosSlider[kCosineRow][n]->SetPosition(0);
  }

  // 5. The sine/cosine value panels.
  Fill(SinCosPanel[1], members.sinePanels);
  Fill(SinCosPanel[2], members.cosinePanels);
  Fill(SinCosPanel[3], members.amplitudePanels);
}

}  // namespace klangvirke
