// The formula's pieces: where each stands in each of the twelve formulas,
// and the formula sequence. After a choice the pieces that leave fade out
// (black, grey, silver), the pieces that stay glide from their places in
// the previous formula to those in the new one, the new pieces fade in
// (silver, grey, black), and the example tone of the new formula sounds.
// One step per tick of TimerFormelglid.
#include "tutorial/example_tone.h"
#include "tutorial/formula_sequence.h"
#include "tutorial/tutorial_panel.h"

namespace klangvirke {
namespace {

constexpr platform::Color kPieceGrey = platform::kGray;      // (128, 128, 128)
constexpr platform::Color kPieceSilver = platform::kSilver;  // (192, 192, 192)

void SetFontColor(platform::Control& control, platform::Color color) {
  platform::Font font = control.GetFont();
  font.color = color;
  control.SetFont(font);
}

}  // namespace

void TutorialPanel::ComputeFormulaPlaces() {
  State.Placement = ComputeFormulaPlacement();
}

template <typename Action>
void TutorialPanel::ForPieces(PieceRole role, Action action) {
  for (int k = 1; k <= kFormulaPieceCount; ++k) {
    if (RoleOf(State.Placement, State.PrevCurve, State.CurCurve, k) == role) {
      FormulaPanel.With(k, [&](platform::Panel& piece) { action(piece, k); });
    }
  }
}

bool TutorialPanel::InNewFormula(int k) const {
  return State.Placement.PiecePresent[State.CurCurve][k] == 1;
}

void TutorialPanel::FadeLeaving(platform::Color color) {
  ForPieces(PieceRole::Leaving,
            [color](platform::Panel& piece, int) { SetFontColor(piece, color); });
}

void TutorialPanel::HideLeaving() {
  ForPieces(PieceRole::Leaving, [](platform::Panel& piece, int) { piece.SetVisible(false); });
}

void TutorialPanel::GlideStaying(int s) {
  ForPieces(PieceRole::Staying, [this, s](platform::Panel& piece, int k) {
    piece.SetVisible(true);
    piece.SetLeft(GlidingLeft(s, State.Placement.PieceLeft[State.PrevCurve][k],
                              State.Placement.PieceLeft[State.CurCurve][k]));
  });
}

void TutorialPanel::HideAllButStaying() {
  for (const PieceRole role : {PieceRole::Absent, PieceRole::Leaving, PieceRole::New}) {
    ForPieces(role, [](platform::Panel& piece, int) { piece.SetVisible(false); });
  }
}

// The short form of the glide skips ahead, so that the pieces move in six
// frames instead of fifteen.
void TutorialPanel::ShortGlideTest(int s) {
  if (TakesShortGlide(State.PrevCurve, State.CurCurve)) {
    State.FormulaStep += ShortGlideSkip(s);
  }
}

// The new formula stands complete, its new pieces in silver at their places.
void TutorialPanel::ShowNewFormula() {
  for (int k = 1; k <= kFormulaPieceCount; ++k) {
    const bool present = InNewFormula(k);
    FormulaPanel.With(k, [present](platform::Panel& piece) { piece.SetVisible(present); });
  }
  ForPieces(PieceRole::New, [this](platform::Panel& piece, int k) {
    piece.SetLeft(State.Placement.PieceLeft[State.CurCurve][k]);
    SetFontColor(piece, kPieceSilver);
  });
}

void TutorialPanel::GreyNew() {
  ForPieces(PieceRole::New, [](platform::Panel& piece, int) {
    piece.SetVisible(true);
    SetFontColor(piece, kPieceGrey);
  });
}

void TutorialPanel::BlackenNewFormula() {
  for (int k = 1; k <= kFormulaPieceCount; ++k) {
    if (InNewFormula(k)) {
      FormulaPanel.With(k, [](platform::Panel& piece) { SetFontColor(piece, platform::kBlack); });
    }
  }
}

// The tone borrows the settings for its partials, curves and vibrato. If
// the tutorial has been closed meanwhile, the user's vibrato depth and rate
// are already back, and they stay so.
void TutorialPanel::PlayExampleTone() {
  const bool tutorialClosed = links_.screen.MainScreenShown();
  const int userVibDepth = settings_.VibDepth;
  const int userVibRate = settings_.VibRate;
  if (const auto args = PrepareExampleTone(settings_, State.CurCurve)) {
    links_.sound.PlaySound(*args);
  }
  if (tutorialClosed) {
    settings_.VibDepth = userVibDepth;
    settings_.VibRate = userVibRate;
    // The tone left its curve numbers for LYD; the simple view's plots and
    // labels show them (the extended view shows its graph, which does not
    // depend on them).
    if (!links_.partials.ExtendedModelShown()) {
      links_.curves.RedrawCurves();
    }
  }
}

void TutorialPanel::FinishFormulaSequence() {
  formulaSequence_.Stop();
  State.FormulaStep = 0;
  if (!CheckboxLyd.Checked()) {
    PlayExampleTone();
  }
}

// The ticks between the named steps: the staying pieces glide.
void TutorialPanel::GlideStep(int s) {
  if (s >= kFirstGlideStep && s <= kLastGlideStep) {
    GlideStaying(s);
    if (s == kFirstGlideStep) {
      HideAllButStaying();
    }
    ShortGlideTest(s);
  }
}

// "hvor" and the small index labels follow the pieces they belong to; the a
// carries its index i only in the composite formulas, which have the b.
void TutorialPanel::TieLabelsToPieces() {
  const platform::Color f11Color = F11.GetFont().color;
  SetFontColor(LabelHVOR, f11Color);
  SetFontColor(F11Label, f11Color);
  SetFontColor(F11labela, f11Color);
  LabelHVOR.SetVisible(F11.Visible());
  SetFontColor(F12label, F12.GetFont().color);
  F5label.SetVisible(F8.Visible());
  SetFontColor(F5label, F8.GetFont().color);
}

TimedSequence TutorialPanel::MakeFormulaSequence() {
  return TimedSequence(
      TimerFormelglid, State.FormulaStep,
      {.steps = {{kFadeLeavingToBlackStep, [this] { FadeLeaving(platform::kBlack); }},
                 {kFadeLeavingToGreyStep, [this] { FadeLeaving(kPieceGrey); }},
                 {kFadeLeavingToSilverStep, [this] { FadeLeaving(kPieceSilver); }},
                 {kHideLeavingStep, [this] { HideLeaving(); }},
                 {kHideLeavingAgainStep, [this] { HideLeaving(); }},
                 {kShowNewFormulaStep, [this] { ShowNewFormula(); }},
                 {kGreyNewStep, [this] { GreyNew(); }},
                 {kBlackenNewFormulaStep, [this] { BlackenNewFormula(); }},
                 {kFinishStep, [this] { FinishFormulaSequence(); }}},
       .between = [this](int s) { GlideStep(s); },
       .afterEveryTick =
           [this] {
             if (links_.screen.MainScreenShown()) {
               HideAllPieces();  // the tutorial has closed: nothing over the main screen
             }
             TieLabelsToPieces();
           }});
}

void TutorialPanel::FormulaGlideTick() {
  formulaSequence_.Tick();
}

// A fresh start runs neither glide: the formula sequence ends in an example
// tone, which would otherwise sound after the start values are back.
void TutorialPanel::StopGlides() {
  curveGlide_.Stop();
  formulaSequence_.Stop();
  State.FormulaStep = 0;
}

}  // namespace klangvirke
