/*
 * Asks for a lesson file and passes the path on to the window's own opening or saving. Both
 * dialogs first ask whether the window is busy, and go through ExecFileDialog so that they share
 * the remembered size and folder. A cancelled dialog changes nothing in the lesson.
 */
#include "app/lesson_dialogs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QTimer>

#include "app/file_dialog_look.h"
#include "app/save_sound.h"
#include "lesson/lesson.h"
#include "window/lesson_window.h"

namespace klangvirke {
namespace {

// The dialogs' texts marked KLANGVIRKE_TEXT are looked up under this context.
constexpr const char* kTextContext = "LessonDialogs";

// The translation is read as UTF-8, as the Danish letters need.
QString Text(const TForm1& form, const char* source) {
  return QString::fromStdString(form.Services.texts.Translate(kTextContext, source));
}

QString LessonFilter(const TForm1& form) {
  return Text(form, KLANGVIRKE_TEXT("LessonDialogs", "Klangvirke-lektion (*.klangvirke)"));
}

}  // namespace

void AskAndOpenLesson(QWidget& window, TForm1& form) {
  // Asked before the dialog too, so that nobody picks a file in vain.
  if (const auto busy = LessonBusyMessage(form, LessonAction::Open)) {
    form.Services.messages.Show(*busy);
    return;
  }
  // Qt separates the filters with ";;". The first is the one chosen at the start, so lesson files
  // are listed until the user picks all files.
  QFileDialog dialog(
      &window, Text(form, KLANGVIRKE_TEXT("LessonDialogs", "Åbn lektion")), QString(),
      LessonFilter(form) + ";;" + Text(form, KLANGVIRKE_TEXT("LessonDialogs", "Alle filer (*)")));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (ExecFileDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  OpenLesson(form, dialog.selectedFiles().constFirst().toStdString());
}

// The wait handed to SaveLesson handles the window's events and sleeps until one comes, so a
// running sequence can go on without the loop using up the processor.
void AskAndSaveLesson(QWidget& window, TForm1& form) {
  if (const auto busy = LessonBusyMessage(form, LessonAction::Save)) {
    form.Services.messages.Show(*busy);
    return;
  }
  QFileDialog dialog(&window, Text(form, KLANGVIRKE_TEXT("LessonDialogs", "Gem lektion")),
                     Text(form, KLANGVIRKE_TEXT("LessonDialogs", "lektion.klangvirke")),
                     LessonFilter(form));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The suffix is given without its dot: ".klangvirke" becomes "klangvirke".
  dialog.setDefaultSuffix(QString::fromUtf8(lesson::kLessonExtension.substr(1)));
  if (ExecFileDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  // A preset's or example's sequence still running goes on to its end first.
  SaveLesson(form,
             WithDefaultExtension(dialog.selectedFiles().constFirst().toStdString(),
                                  lesson::kLessonExtension),
             [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); });
}

// path is captured by value because the caller's string may be gone when the timer fires; form is
// captured by reference and must still exist then. With window as the timer's context, nothing is
// opened if the window is destroyed first.
void OpenLessonWhenShown(QWidget& window, TForm1& form, const QString& path) {
  QTimer::singleShot(0, &window, [&form, path] { OpenLesson(form, path.toStdString()); });
}

}  // namespace klangvirke
