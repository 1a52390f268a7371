// "Åbn lektion…" and "Gem lektion…": the desktop's file dialog, then the
// window's own opening or saving of the lesson (window/lesson_window.h),
// whose failures are told in the window's message box. And the lesson named
// on the command line, opened once the window is shown.
#pragma once

#include <QString>
#include <QWidget>

#include "window/form1.h"

namespace klangvirke {

void AskAndOpenLesson(QWidget& window, TForm1& form);
void AskAndSaveLesson(QWidget& window, TForm1& form);

// Opens the lesson at path as soon as the event loop runs, so that a
// message about a bad file stands over the shown window, which then keeps
// the start values.
void OpenLessonWhenShown(QWidget& window, TForm1& form, const QString& path);

}  // namespace klangvirke
