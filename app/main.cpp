// Klangvirke: the window on Qt, its sound through SDL.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/lesson_dialogs.h"
#include "app/playhead.h"
#include "app/program_menu.h"
#include "app/qt_start_guard.h"
#include "app/window_icon.h"
#include "engine/parallel_blocks.h"
#include "klangvirke_version.h"
#include "platform/decimal_separator.h"
#include "platform/file_output.h"
#include "platform/language.h"
#include "platform/qt/qt_after_first_paint.h"
#include "platform/qt/qt_event_clock.h"
#include "platform/qt/qt_look.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_playback_wait.h"
#include "platform/qt/qt_start_warm_up.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_texts.h"
#include "platform/qt/qt_window_host.h"
#include "platform/sdl/sdl_sound_service.h"
#include "window/form1.h"

namespace {

using namespace klangvirke;

int RunWindow(char* programName, const CommandLine& line, const platform::QtTexts& texts) {
  // Qt sees no arguments: the command line is the program's own.
  int qtArgc = 1;
  char* qtArgv[] = {programName, nullptr};
  // Qt's start-up work that the window need not wait for and the drawing
  // surface's pixels are done on other threads while Qt connects to the
  // display and the window is built, where there is a processor to spare
  // for them.
  const bool helpers = UsableProcessors() > 1;
  platform::QtStartWarmUp warmUp(helpers);
  platform::QtMessageBox messages;
  platform::SdlSoundService speaker;
  // Every sound passes the sound's picture on its way to the speaker.
  SoundPictureFeed sound(speaker);
  TForm1 form({messages, sound, platform::UserDecimalSeparator(), texts});
  std::future<std::unique_ptr<platform::QtSurface>> surfaceMade =
      std::async(helpers ? std::launch::async : std::launch::deferred, [&form] {
        return std::make_unique<platform::QtSurface>(form.Form1.ClientWidth(),
                                                     form.Form1.ClientHeight());
      });
  std::optional<QtStartGuard> guard(std::in_place, texts);
  QApplication app(qtArgc, qtArgv);
  guard.reset();
  warmUp.ApplicationReady();
  platform::InstallQtTranslations(app, texts.Language());
  QApplication::setApplicationName("Klangvirke");
  // Lets the desktop match the window to its desktop file and icon.
  QGuiApplication::setDesktopFileName("dk.klangvirke.Klangvirke");
  platform::ApplyClassicLook(app);
  platform::QtEventClock clock(form.Form1);
  const std::unique_ptr<platform::QtSurface> surface = surfaceMade.get();
  // The window's start state is set up before its widgets are made, so that
  // they are made as they first show rather than made and then changed.
  form.Form1.AttachSurface(surface.get());
  form.FormCreate();
  // The widgets of hidden controls are made once the window has been shown.
  platform::QtWindowHost host(form.Form1, *surface,
                              platform::QtWindowHost::WidgetCreation::ShownFirst);
  InstallProgramMenu(host, form, messages, &sound);
  // While a sound plays the window repaints and can be closed.
  platform::QtPlaybackWait playbackWait(clock, host.TopLevel());
  speaker.SetWait(&playbackWait);
  // The playhead, drawn over the drawing surface while a sound plays.
  playbackWait.onProgress = [&form,
                             &surface](std::optional<platform::QtPlaybackWait::Progress> at) {
    surface->SetOverlay(at ? PlayheadLines(form, at->taken, at->total) : std::vector<QLine>{});
  };
  messages.SetOwner(&host.ClientArea());
  host.Show();
  // What the first frame does not show waits until it is out: the window's
  // icon in every size (on X11 the desktop file does not give the window its
  // icon; the window manager and taskbar read it from the window itself),
  // and the sound device, made ready so that the first LYD waits no longer
  // than any later one.
  platform::RunAfterFirstPaint(host.ClientArea(), [&host, &speaker] {
    const QIcon windowIcon = WindowIconOf(LoadWindowIconImages());
    QApplication::setWindowIcon(windowIcon);
    host.TopLevel().setWindowIcon(windowIcon);
    speaker.Prepare();
  });
  if (line.lessonFile) {
    // A bad file is told over the shown window, which keeps the start values.
    OpenLessonWhenShown(host.ClientArea(), form, QString::fromStdString(*line.lessonFile));
  }
  const int status = QApplication::exec();
  warmUp.Finish();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::vector<std::string> translated = platform::TranslatedLanguages();
  const auto read = ReadCommandLine(args, translated);
  if (const auto* error = std::get_if<CommandLineError>(&read)) {
    std::fprintf(stderr, "klangvirke: %s\n", error->line.c_str());
    return kExitBadUse;
  }
  const CommandLine& line = std::get<CommandLine>(read);
  switch (line.request) {
    case CommandLine::Request::Help:
      return platform::PrintInformation("klangvirke",
                                        ProgramHelpText(platform::NamedLanguageList(translated)));
    case CommandLine::Request::Version:
      return platform::PrintInformation("klangvirke", VersionText("klangvirke"));
    case CommandLine::Request::Run:
      break;
  }
  // The language asked for, else the desktop's.
  const platform::QtTexts texts(
      line.language.value_or(platform::DesktopLanguage(std::getenv, translated)));
  return RunWindow(argv[0], line, texts);
}
