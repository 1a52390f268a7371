// The formula sequence: after a choice the pieces that leave fade out
// (black, grey, silver), the pieces that stay glide from their places in
// the previous formula to those in the new one, the new pieces fade in
// (silver, grey, black), and the example tone of the new formula sounds.
// One step per tick of TimerFormelglid.
#include "tutorial/example_tone.h"
#include "tutorial/formula_sequence.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

constexpr platform::Color kPieceGrey = platform::kGray;      // (128, 128, 128)
constexpr platform::Color kPieceSilver = platform::kSilver;  // (192, 192, 192)

void SetFontColor(platform::Control& control, platform::Color color) {
  platform::Font font = control.GetFont();
  font.color = color;
  control.SetFont(font);
}

// Runs action on every piece k whose role between the two formulas is role.
template <typename Action>
void ForPieces(TForm1& f, PieceRole role, Action action) {
  for (int k = 1; k <= kFormulaPieceCount; ++k) {
    if (RoleOf(f.Tutorial.Placement, f.Tutorial.PrevCurve, f.Tutorial.CurCurve, k) == role) {
      f.FormulaPanel.With(k, [&](platform::Panel& piece) { action(piece, k); });
    }
  }
}

bool InNewFormula(const TForm1& f, int k) {
  return f.Tutorial.Placement.PiecePresent[f.Tutorial.CurCurve][k] == 1;
}

void FadeLeaving(TForm1& f, platform::Color color) {
  ForPieces(f, PieceRole::Leaving,
            [color](platform::Panel& piece, int) { SetFontColor(piece, color); });
}

void HideLeaving(TForm1& f) {
  ForPieces(f, PieceRole::Leaving, [](platform::Panel& piece, int) { piece.SetVisible(false); });
}

void GlideStaying(TForm1& f, int s) {
  ForPieces(f, PieceRole::Staying, [&f, s](platform::Panel& piece, int k) {
    piece.SetVisible(true);
    piece.SetLeft(GlidingLeft(s, f.Tutorial.Placement.PieceLeft[f.Tutorial.PrevCurve][k],
                              f.Tutorial.Placement.PieceLeft[f.Tutorial.CurCurve][k]));
  });
}

void HideAllButStaying(TForm1& f) {
  for (const PieceRole role : {PieceRole::Absent, PieceRole::Leaving, PieceRole::New}) {
    ForPieces(f, role, [](platform::Panel& piece, int) { piece.SetVisible(false); });
  }
}

// The short form of the glide skips ahead, so that the pieces move in six
// frames instead of fifteen.
void ShortGlideTest(TForm1& f, int s) {
  if (TakesShortGlide(f.Tutorial.PrevCurve, f.Tutorial.CurCurve)) {
    f.Tutorial.FormulaStep += ShortGlideSkip(s);
  }
}

// The new formula stands complete, its new pieces in silver at their places.
void ShowNewFormula(TForm1& f) {
  for (int k = 1; k <= kFormulaPieceCount; ++k) {
    const bool present = InNewFormula(f, k);
    f.FormulaPanel.With(k, [present](platform::Panel& piece) { piece.SetVisible(present); });
  }
  ForPieces(f, PieceRole::New, [&f](platform::Panel& piece, int k) {
    piece.SetLeft(f.Tutorial.Placement.PieceLeft[f.Tutorial.CurCurve][k]);
    SetFontColor(piece, kPieceSilver);
  });
}

void GreyNew(TForm1& f) {
  ForPieces(f, PieceRole::New, [](platform::Panel& piece, int) {
    piece.SetVisible(true);
    SetFontColor(piece, kPieceGrey);
  });
}

void BlackenNewFormula(TForm1& f) {
  for (int k = 1; k <= kFormulaPieceCount; ++k) {
    if (InNewFormula(f, k)) {
      f.FormulaPanel.With(k, [](platform::Panel& piece) { SetFontColor(piece, platform::kBlack); });
    }
  }
}

// The tone borrows the settings for its partials, curves and vibrato. If
// the tutorial has been closed meanwhile, the user's vibrato depth and rate
// are already back, and they stay so.
void PlayExampleTone(TForm1& f) {
  const bool tutorialClosed = f.GbLyd.Visible();
  const int userVibDepth = f.Settings.VibDepth;
  const int userVibRate = f.Settings.VibRate;
  if (const auto args = PrepareExampleTone(f.Settings, f.Tutorial.CurCurve)) {
    f.Sound.PlaySound(*args);
  }
  if (tutorialClosed) {
    f.Settings.VibDepth = userVibDepth;
    f.Settings.VibRate = userVibRate;
    // The tone left its curve numbers for LYD; the simple view's plots and
    // labels show them (the extended view shows its graph, which does not
    // depend on them).
    if (!f.GbSinCos.Visible()) {
      f.BtOpdaterIndhyldningClick();
    }
  }
}

void FinishSequence(TForm1& f) {
  f.FormulaSequence.Stop();
  f.Tutorial.FormulaStep = 0;
  if (!f.CheckboxLyd.Checked()) {
    PlayExampleTone(f);
  }
}

// The ticks between the named steps: the staying pieces glide.
void GlideStep(TForm1& f, int s) {
  if (s >= kFirstGlideStep && s <= kLastGlideStep) {
    GlideStaying(f, s);
    if (s == kFirstGlideStep) {
      HideAllButStaying(f);
    }
    ShortGlideTest(f, s);
  }
}

void HideAllPieces(TForm1& f) {
  for (int k = 1; k <= kFormulaPieceCount; ++k) {
    f.FormulaPanel.With(k, [](platform::Panel& piece) { piece.SetVisible(false); });
  }
}

// "hvor" and the small index labels follow the pieces they belong to; the a
// carries its index i only in the composite formulas, which have the b.
void TieLabelsToPieces(TForm1& f) {
  const platform::Color f11Color = f.F11.GetFont().color;
  SetFontColor(f.LabelHVOR, f11Color);
  SetFontColor(f.F11Label, f11Color);
  SetFontColor(f.F11labela, f11Color);
  f.LabelHVOR.SetVisible(f.F11.Visible());
  SetFontColor(f.F12label, f.F12.GetFont().color);
  f.F5label.SetVisible(f.F8.Visible());
  SetFontColor(f.F5label, f.F8.GetFont().color);
}

}  // namespace

TimedSequence TForm1::MakeFormulaSequence() {
  return TimedSequence(
      TimerFormelglid, Tutorial.FormulaStep,
      {.steps = {{kFadeLeavingToBlackStep, [this] { FadeLeaving(*this, platform::kBlack); }},
                 {kFadeLeavingToGreyStep, [this] { FadeLeaving(*this, kPieceGrey); }},
                 {kFadeLeavingToSilverStep, [this] { FadeLeaving(*this, kPieceSilver); }},
                 {kHideLeavingStep, [this] { HideLeaving(*this); }},
                 {kHideLeavingAgainStep, [this] { HideLeaving(*this); }},
                 {kShowNewFormulaStep, [this] { ShowNewFormula(*this); }},
                 {kGreyNewStep, [this] { GreyNew(*this); }},
                 {kBlackenNewFormulaStep, [this] { BlackenNewFormula(*this); }},
                 {kFinishStep, [this] { FinishSequence(*this); }}},
       .between = [this](int s) { GlideStep(*this, s); },
       .afterEveryTick =
           [this] {
             if (GbLyd.Visible()) {
               HideAllPieces(*this);  // the tutorial has closed: nothing over the main screen
             }
             TieLabelsToPieces(*this);
           }});
}

void TForm1::TimerFormelglidTimer() {
  FormulaSequence.Tick();
}

}  // namespace klangvirke
