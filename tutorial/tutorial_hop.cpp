// The one hop of the "g(x)=" button that invites the user to open the
// tutorial: the first pointer pass after start-up starts it, and it runs to
// its end once.
#include "tutorial/hop_path.h"
#include "tutorial/tutorial_panel.h"

namespace klangvirke {

TimedSequence TutorialPanel::MakeHop() {
  return TimedSequence(Timerhop, State.HopStep,
                       {.steps = {{kLastHopTick,
                                   [this] {
                                     PlaceOnHop(kLastHopStep);
                                     hop_.Stop();
                                     State.HopAllowed = false;
                                     State.HopStep = kHopCountAfterLastTick;
                                   }}},
                        .between = [this](int tick) { PlaceOnHop(HopStepOfTick(tick)); },
                        .afterEveryTick = nullptr});
}

void TutorialPanel::PlaceOnHop(int hopStep) {
  const HopPlace place = HopPlaceAt(hopStep);
  BtVisFormler.SetLeft(place.left);
  BtVisFormler.SetTop(place.top);
}

// A pass during the hop lets it go on where it is.
void TutorialPanel::StartHop() {
  if (State.HopAllowed) {
    hop_.Resume();
  }
}

void TutorialPanel::HopTick() {
  hop_.Tick();
}

}  // namespace klangvirke
