/*
 * Builds the tutorial's controls, wires them to the window and sets the flags a start begins with.
 * The constructor ties each control to its parent and keeps references to the window, the settings
 * and the linked services, so these must outlive the panel. Showing controls, drawing and running
 * the timers are left to the panel's other methods.
 */
#include "tutorial/tutorial_panel.h"

namespace klangvirke {

// Members are initialized in the header's declaration order, whatever the order here: a group box
// or panel must be declared before the controls that name it as parent, as GbS before Label4. The
// three timed sequences come last, from their default initializers, since MakeHop, for one, uses
// Timerhop and State.HopStep.
TutorialPanel::TutorialPanel(platform::Window& window, ToneSettings& settings, Links links)
    : BtVisFormler{"BtVisFormler", &window},
      BtTilbage{"BtTilbage", &window},
      CheckboxLyd{"CheckboxLyd", &window},
      LbGrafInf1{"LbGrafInf1", &window},
      LbGrafInf2{"LbGrafInf2", &window},
      GbS{"GbS", &window},
      Label4{"Label4", &GbS},
      RbSNej{"RbSNej", &GbS},
      RbSJa{"RbSJa", &GbS},
      GbSI{"GbSI", &window},
      RbSINej{"RbSINej", &GbSI},
      RbSIJa{"RbSIJa", &GbSI},
      Gbsiv{"Gbsiv", &window},
      RbSIVNej{"RbSIVNej", &Gbsiv},
      RbSIVJa{"RbSIVJa", &Gbsiv},
      GbSIVI{"GbSIVI", &window},
      Label7{"Label7", &GbSIVI},
      RbSIVINej{"RbSIVINej", &GbSIVI},
      RbSIVIJa{"RbSIVIJa", &GbSIVI},
      LabelHVOR{"LabelHVOR", &window},
      BtVisFormler2{"BtVisFormler2", &window},
      BtBestemNummer{"BtBestemNummer", &window},
      BtTegnSin{"BtTegnSin", &window},
      BtTegnS{"BtTegnS", &window},
      BtTegnI{"BtTegnI", &window},
      BtTegnSI{"BtTegnSI", &window},
      BtTegnV{"BtTegnV", &window},
      BtTegnSV{"BtTegnSV", &window},
      BtTegnIV{"BtTegnIV", &window},
      BtTegnSIV{"BtTegnSIV", &window},
      BtTegnVI{"BtTegnVI", &window},
      BtTegnSVI{"BtTegnSVI", &window},
      BtTegnIVI{"BtTegnIVI", &window},
      BtTegnSIVI{"BtTegnSIVI", &window},
      F1{"F1", &window},
      F2{"F2", &window},
      F3{"F3", &window},
      F3Label2{"F3Label2", &F3},
      F3Label3{"F3Label3", &F3},
      F3Label1{"F3Label1", &F3},
      F4{"F4", &window},
      F5{"F5", &window},
      F5label{"F5label", &F5},
      F6{"F6", &window},
      F7{"F7", &window},
      F8{"F8", &window},
      Label8{"Label8", &F8},
      F9{"F9", &window},
      f10{"f10", &window},
      F11{"F11", &window},
      F11Label{"F11Label", &F11},
      F11labela{"F11labela", &F11},
      F12{"F12", &window},
      F12label{"F12label", &F12},
      PlVaelgFoerst{"PlVaelgFoerst", &window},
      NyPanelFjern{"NyPanelFjern", &window},
      PlFjernAlt{"PlFjernAlt", &window},
      Timerhop{"Timerhop", &window},
      KurveGlid{"KurveGlid", &window},
      TimerFormelglid{"TimerFormelglid", &window},
      window_(window),
      settings_(settings),
      links_(links) {}

void TutorialPanel::Start() {
  // The hop's last tick clears this flag; until it is set again, StartHop does nothing.
  State.HopAllowed = true;
  // True only while Close runs SwitchScreens, which reads it to pick the controls to show; setting
  // it here switches nothing by itself.
  State.ShowMainScreen = false;
}

// Of the tutorial's controls only the button that opens it joins the lock; the four choices inside
// do not.
void TutorialPanel::AddChoicesToLock(ChoiceLock& choices) {
  choices.Add(BtVisFormler);
}

}  // namespace klangvirke
