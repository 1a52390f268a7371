// Opening and closing the formula tutorial. The tutorial borrows the vibrato
// settings for its example tones, so it saves the user's depth and rate on
// the way in and puts them back on the way out.
#include "links/entry_kind.h"
#include "links/help_topic_numbers.h"
#include "platform/focus_order.h"
#include "tutorial/formula_sequence.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

// A value entry left open when the play sequence freed the choices is
// given up without storing, as the tutorial covers its panel; Entry.Kind then
// names the model shown again, which the screen switch and the closing go by.
void AbandonValueEntry(TForm1& f) {
  if (!f.PlAngivVaerdi.Visible()) {
    return;
  }
  f.PlAngivVaerdi.SetVisible(false);
  f.PlAngivVaerdi2.SetVisible(false);
  f.Entry.Kind = f.GbSinCos.Visible() ? kSinCosLevel : kSimpleLevel;
  f.Choices.Release();
}

// Everything of an opening but the note that asks for the tone kind first.
void OpenTutorial(TForm1& f) {
  AbandonValueEntry(f);
  f.Help.Topic = kTopicTutorial;
  f.BtHelpClick();
  f.Tutorial.FormulaStep = kLastGlideStep;  // the first formula only fades in
  f.Tutorial.SavedVibRate = f.Settings.VibRate;
  f.Tutorial.SavedVibDepth = f.Settings.VibDepth;
  f.BtVisFormler.SetVisible(false);
  f.BtTilbage.SetVisible(true);
  f.Tutorial.ShowMainScreen = false;
  f.BtFjernClick();
  f.NyBtGivPladsClick();
  f.NyBtTegnGrafClick();
  // Only the tone kind can be chosen first.
  f.RbSIVJa.SetEnabled(false);
  f.RbSIJa.SetEnabled(false);
  // The button that opened the tutorial is gone: the focus starts on the
  // new screen.
  platform::FocusFirstInTabChain(f.Form1);
}

// Back to no tone kind and "UDEN" everywhere; each "UDEN" that was not
// checked runs its click, which shows its help topic and evaluates the
// choices, selecting nothing now that no tone kind is checked.
void ResetChoices(TForm1& f) {
  f.RbSNej.SetChecked(false);
  f.RbSJa.SetChecked(false);
  f.RbSINej.SetChecked(true);
  f.RbSIVNej.SetChecked(true);
  f.RbSIVINej.SetChecked(true);
}

}  // namespace

void TForm1::BtVisFormlerClick() {
  PlVaelgFoerst.SetVisible(true);
  OpenTutorial(*this);
}

void TForm1::BtVisFormler2Click() {
  OpenTutorial(*this);
}

void TForm1::BtTilbageClick() {
  // Going back says nothing of the help topics it passes through: the
  // focus on the "g(x)=" button tells where the user is, and F1 reads the
  // topic the panel ends with.
  Form1.SetAnnouncing(false);
  PlVaelgFoerst.SetVisible(false);
  LbGrafInf1.SetVisible(false);
  LbGrafInf2.SetVisible(false);
  Help.Topic = kTopicProgram;
  BtHelpClick();
  Settings.VibRate = Tutorial.SavedVibRate;
  Settings.VibDepth = Tutorial.SavedVibDepth;
  BtVisFormler.SetVisible(true);
  BtTilbage.SetVisible(false);
  LabelHVOR.SetVisible(false);
  Tutorial.ShowMainScreen = true;
  BtFjernClick();
  Tutorial.ShowMainScreen = false;
  ResetChoices(*this);
  for (int k = 1; k <= 12; ++k) {
    FormulaPanel.With(k, [](platform::Panel& piece) { piece.SetVisible(false); });
  }
  if (Entry.Kind == kSimpleLevel) {
    BtOpdaterIndhyldningClick();
  } else {
    BtTegnGrafClick();
  }
  Form1.SetAnnouncing(true);
  // Back where the user left the main screen.
  platform::FocusOrFirst(Form1, &BtVisFormler);
}

void TForm1::AddTutorialChoicesToLock() {
  Choices.Add(BtVisFormler);
}

}  // namespace klangvirke
