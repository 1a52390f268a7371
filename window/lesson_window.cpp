/*
 * Carries a lesson between the window and a file. Opening asks LessonBusyMessage first, loads the
 * whole file into a variant, and only on success hands the lesson to ApplyLesson, which resets the
 * window and drives its controls. Saving goes the other way: a wait for a running sequence, a
 * second busy check, a snapshot through CurrentLesson, then text and bytes to the file writer.
 * TForm1 is the shared state throughout, and much of it is reached through control positions and
 * clicks, so the order of the calls matters.
 */
#include "window/lesson_window.h"

#include <span>
#include <variant>

#include "partials/simple_slider.h"
#include "platform/file_output.h"

namespace klangvirke {
namespace {

// The lesson's texts marked KLANGVIRKE_TEXT are looked up under this context.
constexpr const char* kLessonTextContext = "Lesson";

using lesson::Lesson;
using lesson::LessonView;

// Whether the simple view can show every partial: no negative sine part and
// no cosine part.
bool SimpleViewShows(const ToneSettings& settings) {
  for (int k = 1; k <= kPartialCount; ++k) {
    // A sine level of -5 or a cosine level of 5 is enough to fail; levels of zero pass in both
    // rows.
    if (settings.PartialLevel[kSineRow][k] < 0 || settings.PartialLevel[kCosineRow][k] != 0) {
      return false;
    }
  }
  return true;
}

void ApplySoundControls(TForm1& f, const ToneSettings& s) {
  f.SBVol.SetPosition(s.Volume);
  f.SBLength.SetPosition(s.ToneLength);
  // Volume and length go in through their sliders, but the sample rate is written straight to
  // Settings, so its caption has to be set by hand to agree.
  f.Settings.SampleRate = s.SampleRate;
  f.LbSamplerate.SetCaption(std::to_string(s.SampleRate));
}

platform::RadioButton& ToneCountButton(TForm1& f, int count) {
  platform::RadioButton* buttons[] = {&f.RBEnToner, &f.RBToToner, &f.RBTreToner, &f.RBFireToner};
  // Count must be 1 to 4, as the array is read without a check: 3 gives buttons[2], RBTreToner.
  return *buttons[count - 1];
}

void ApplyTones(TForm1& f, const ToneSettings& s) {
  for (int tone = 1; tone <= kMaxTones; ++tone) {
    f.ToneSlider(tone).SetPosition(s.ToneFreq[tone]);
  }
  f.Settings.ToneStart = s.ToneStart;
  // The whole ToneStart array is copied above, but captions start at tone 2.
  for (int tone = 2; tone <= kMaxTones; ++tone) {
    f.StartPanel(tone).SetCaption(std::to_string(s.ToneStart[tone]));
  }
  ToneCountButton(f, s.ToneCount).SetChecked(true);
}

void ApplyVibratoAndCurves(TForm1& f, const ToneSettings& s) {
  f.SBVibratoDybde.SetPosition(s.VibDepth);
  f.SBVibratoFrekvens.SetPosition(s.VibRate);
  // The redraw that the next step asks for draws both curves under these
  // numbers and shows them on their labels.
  f.Settings.VolCurveNo = s.VolCurveNo;
  f.Settings.VibCurveNo = s.VibCurveNo;
}

void SetExtendedLevels(TForm1& f, const ToneSettings& s) {
  for (int row : {kSineRow, kCosineRow}) {
    for (int k = 1; k <= kPartialCount; ++k) {
      // Each slider of both rows is set, zeros included, so no level brought along by the switch
      // of view is left standing.
      f.ExtendedModel.SetSinCosSliderLevel(row, k, s.PartialLevel[row][k]);
    }
  }
}

void ApplyLevelsAndView(TForm1& f, const Lesson& lesson) {
  const ToneSettings& s = lesson.settings;
  // The window must be in the simple view here, because Button2Click switches from whichever view
  // is shown. A simple lesson with a cosine level takes two clicks and ends in the simple view; an
  // extended lesson takes one and stays there.
  if (lesson.view == LessonView::Simple && SimpleViewShows(s)) {
    for (int k = 1; k <= kPartialCount; ++k) {
      f.PartialSlider.With(k, [&](platform::ScrollBar& slider) {
        // The sine row alone is enough, since SimpleViewShows has found each cosine level to be
        // zero.
        slider.SetPosition(SimpleSliderPosition(s.PartialLevel[kSineRow][k]));
      });
    }
    return;
  }
  f.Button2Click();  // to the extended view
  SetExtendedLevels(f, s);
  if (lesson.view == LessonView::Simple) {
    f.Button2Click();  // back, which locks the simple sliders
  }
}

}  // namespace

Lesson CurrentLesson(const TForm1& form) {
  Lesson lesson;
  lesson.settings = form.Settings;
  // Works on the lesson's own copy, so taking a snapshot leaves the window's settings as they are.
  NormalisePartials(lesson.settings);
  lesson.view = form.GbSinCos.Visible() ? LessonView::Extended : LessonView::Simple;
  return lesson;
}

void ApplyLesson(TForm1& form, const Lesson& lesson) {
  // Has to come first: Reset runs the layout step and would undo choices made before it, such as
  // the tone count.
  form.BtResetClick();
  ApplySoundControls(form, lesson.settings);
  ApplyTones(form, lesson.settings);
  ApplyVibratoAndCurves(form, lesson.settings);
  ApplyLevelsAndView(form, lesson);
  form.BtnJusterParClick();
  // Must follow ApplyVibratoAndCurves, which only stores the curve numbers and leaves their
  // drawing to this redraw.
  form.BtOpdaterIndhyldningClick();
  form.HelpBar.ShowWelcomeTopic();
}

namespace {

// The reason is a marked but untranslated text; it is translated here and put in for %1. Saving
// during a sound gives, in Danish, "Lektionen kan ikke gemmes, mens en lyd spiller."
std::string CannotMessage(const TForm1& form, LessonAction action, const char* reason) {
  const platform::Texts& texts = form.Services.texts;
  return texts.Translate(kLessonTextContext,
                         action == LessonAction::Open
                             ? KLANGVIRKE_TEXT("Lesson", "Lektionen kan ikke åbnes, %1.")
                             : KLANGVIRKE_TEXT("Lesson", "Lektionen kan ikke gemmes, %1."),
                         {texts.Translate(kLessonTextContext, reason)});
}

// A preset's or example's short sequence, which holds the curve numbers one
// below where it leaves them.
bool SequenceRuns(const TForm1& form) {
  return form.EksempelTimer.Enabled();
}

}  // namespace

std::optional<std::string> LessonBusyMessage(const TForm1& form, LessonAction action) {
  const char* reason = nullptr;
  if (form.BtTilbage.Visible()) {
    reason = KLANGVIRKE_TEXT("Lesson", "mens formlerne vises");
  } else if (form.PlAngivVaerdi.Visible()) {
    // Tested before Reset's state because the lock that disables Reset also holds while a value is
    // typed; in the other order the message would speak of a sound.
    reason = KLANGVIRKE_TEXT("Lesson", "mens en værdi indtastes");
  } else if (!form.BtReset.Enabled()) {
    reason = KLANGVIRKE_TEXT("Lesson", "mens en lyd spiller");
  }
  if (reason == nullptr) {
    return std::nullopt;
  }
  return CannotMessage(form, action, reason);
}

bool OpenLesson(TForm1& form, const std::string& path) {
  if (const auto busy = LessonBusyMessage(form, LessonAction::Open)) {
    form.Services.messages.Show(*busy);
    return false;
  }
  const auto loaded = lesson::LoadLesson(path);
  if (const auto* error = std::get_if<lesson::LessonError>(&loaded)) {
    form.Services.messages.Show(lesson::MessageInLanguage(*error, path, form.Services.texts));
    return false;
  }
  ApplyLesson(form, std::get<Lesson>(loaded));
  return true;
}

bool SaveLesson(TForm1& form, const std::string& path, const LetTimePass& letTimePass) {
  std::optional<std::string> busy = LessonBusyMessage(form, LessonAction::Save);
  if (!busy && SequenceRuns(form)) {
    if (!letTimePass) {
      busy =
          CannotMessage(form, LessonAction::Save, KLANGVIRKE_TEXT("Lesson", "mens en lyd spiller"));
    } else {
      // The sequence ends by playing its sound; its end is when LYD's own
      // sequence has given the window back.
      while (SequenceRuns(form) || form.LydTimer.Enabled()) {
        letTimePass();
      }
      // Asked again because the earlier answer is out of date once time has passed.
      busy = LessonBusyMessage(form, LessonAction::Save);
    }
  }
  if (busy) {
    form.Services.messages.Show(*busy);
    return false;
  }
  const std::string text = lesson::LessonText(CurrentLesson(form));
  // Both spans only view the characters of text, which must therefore live until the write is
  // done.
  const auto bytes = std::as_bytes(std::span(text));
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           bytes.size());
  // A value here means failure; an empty result means the file was written.
  if (const auto failure = platform::WriteOutputFile(path, data)) {
    form.Services.messages.Show(form.Services.texts.Translate(
        kLessonTextContext, KLANGVIRKE_TEXT("Lesson", "Lektionen kunne ikke gemmes: %1."),
        {platform::LineInLanguage(*failure, form.Services.texts)}));
    return false;
  }
  return true;
}

}  // namespace klangvirke
