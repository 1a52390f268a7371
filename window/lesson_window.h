// Lessons in the window: what "Åbn lektion…" and "Gem lektion…" do once a
// file has been chosen, and what klangvirke-script's open and save do
// without the dialogs. Every failure is told in a message box, in Danish,
// and changes nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "lesson/lesson.h"
#include "window/form1.h"

namespace klangvirke {

// The settings the window holds now and the view of the partials shown.
lesson::Lesson CurrentLesson(const TForm1& form);

// Puts the window where Reset followed by the user's own moves would put it:
// Reset (which also ends a pending sequence), then the sliders, panels, sample rate, tone count and
// start times, the curve numbers (both curves redrawn) and the levels. The
// levels go onto the view the lesson names; levels the simple view cannot
// show (a negative sine part, any cosine part) are set in the extended view,
// and switching back to a simple view then locks its sliders as it always
// does. Help topic 0 is shown at the end.
void ApplyLesson(TForm1& form, const lesson::Lesson& lesson);

enum class LessonAction { Open, Save };

// Why a lesson cannot be opened or saved just now, for the message box;
// nullopt when it can. Neither can while the choices are locked (a sound
// plays, a value is being typed) or the formula tutorial is shown. Opening
// is Reset first, so it may interrupt a preset's or example's sequence as
// Reset does; saving waits for the sequence's end (see SaveLesson).
std::optional<std::string> LessonBusyMessage(const TForm1& form, LessonAction action);

// Reads the lesson at path and applies it. True when it was opened.
bool OpenLesson(TForm1& form, const std::string& path);

// Lets the window's timers run a little: the event loop once, or a
// millisecond of a virtual clock.
using LetTimePass = std::function<void()>;

// Writes the lesson of the window to path (as the one file writer writes
// every file). True when it was saved. During a preset's or example's
// sequence, which holds the curve numbers one below where it leaves them,
// it first lets time pass until the sequence has run, the sound it plays
// included; without letTimePass it cannot, and refuses as while a sound
// plays.
bool SaveLesson(TForm1& form, const std::string& path, const LetTimePass& letTimePass = {});

}  // namespace klangvirke
