// The one hop of the "g(x)=" button that invites the user to open the
// tutorial: the first pointer pass after start-up starts it, and it runs to
// its end once.
#include "tutorial/hop_path.h"
#include "window/form1.h"

namespace klangvirke {

void TForm1::BtVisFormlerMouseMove() {
  if (Tutorial.HopAllowed) {
    Timerhop.SetEnabled(true);
  }
}

void TForm1::TimerhopTimer() {
  const HopPlace place = HopPlaceAt(Tutorial.HopStep);
  BtVisFormler.SetLeft(place.left);
  BtVisFormler.SetTop(place.top);
  if (Tutorial.HopStep == kLastHopStep) {
    Timerhop.SetEnabled(false);
    Tutorial.HopAllowed = false;
    Tutorial.HopStep = 0;
  }
  ++Tutorial.HopStep;
}

}  // namespace klangvirke
