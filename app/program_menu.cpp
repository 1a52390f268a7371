/*
 * Fills a MenuCommands with lambdas that open dialogs and windows, then hands it to BuildMenuBar.
 * ConnectSoundPicture sets the two commands that share one picture window, and InstallProgramMenu
 * sets the rest. The lambdas run when an entry is chosen, long after InstallProgramMenu has
 * returned, so they hold references to the form, the messages and the widgets but none to its
 * locals. BuildMenuBar comes last because it copies each command as it adds the entry.
 */
#include "app/program_menu.h"

#include <memory>

#include "app/analysis_dialog.h"
#include "app/help_texts.h"
#include "app/lesson_dialogs.h"
#include "app/menu_bar.h"
#include "app/save_sound_dialog.h"
#include "app/sound_picture_window.h"
#include "engine/lyd_sound.h"

namespace klangvirke {

namespace {

// The sound's picture window, made when it is first asked for; from then on
// it follows every sound while it shows, and catches up when it shows again.
void ConnectSoundPicture(MenuCommands& commands, QWidget& window, TForm1& form,
                         platform::QtMessageBox& messages, SoundPictureFeed* feed) {
  // The pointer is shared because several lambdas outlive this call: a plain copy in each would
  // stay null after another had made the window.
  auto picture = std::make_shared<SoundPictureWindow*>(nullptr);
  // ToneFreq holds tenths of a hertz, so 4400 gives 440.0. It is read at each call to follow the
  // current setting.
  const auto settingHertz = [&form] { return form.Settings.ToneFreq[1] / 10.0; };
  const auto made = [picture, &window, &form, &messages] {
    if (*picture == nullptr) {
      *picture = new SoundPictureWindow(form.Services.texts, form.Services.decimalSeparator,
                                        messages, &window);
    }
    return *picture;
  };
  // For a window that is already open show() changes nothing, so it is also raised and activated.
  const auto bringForward = [](SoundPictureWindow* shown) {
    shown->show();
    shown->raise();
    shown->activateWindow();
  };
  commands.showSoundPicture = [made, feed, settingHertz, bringForward] {
    SoundPictureWindow* shown = made();
    shown->ShowSound(feed != nullptr ? feed->Last() : std::vector<std::uint8_t>{}, settingHertz());
    bringForward(shown);
  };
  if (feed != nullptr) {
    // A sound never makes the window: until it is first asked for, *picture is null and the sound
    // is passed over.
    feed->onSound = [picture, settingHertz](const std::vector<std::uint8_t>& image) {
      if (*picture != nullptr && (*picture)->isVisible()) {
        (*picture)->ShowSound(image, settingHertz());
      }
    };
  }
  // "Brug som tone" shows the model (the sound LYD now plays) above the
  // recording it was found in.
  commands.analyseSound = [&window, &form, &messages, made, settingHertz, bringForward] {
    AnalysisDialog dialog(form, messages, &window);
    dialog.onUse = [&form, made, settingHertz, bringForward](const analysis::Recording& recording) {
      SoundPictureWindow* shown = made();
      const LydSound model = LydSoundFor(form.Settings);
      const auto image = ImageToPlay(model.settings, model.args);
      // ImageToPlay may give a refusal instead of an image; then the recording is shown without a
      // new model.
      if (const auto* bytes = std::get_if<WaveImage>(&image)) {
        shown->ShowSound(*bytes, settingHertz());
      }
      shown->ShowRecording(recording);
      bringForward(shown);
    };
    // exec() returns only when the dialog is closed, so the dialog can live on the stack while
    // onUse is called.
    dialog.exec();
  };
}

}  // namespace

void InstallProgramMenu(platform::QtWindowHost& host, TForm1& form,
                        platform::QtMessageBox& messages, SoundPictureFeed* feed) {
  QMenuBar& menuBar = host.AddMenuBar();
  QWidget& window = host.TopLevel();
  QWidget& client = host.ClientArea();
  // Every member must be set: an empty std::function throws when its entry is chosen.
  MenuCommands commands;
  commands.openLesson = [&client, &form] { AskAndOpenLesson(client, form); };
  commands.saveLesson = [&client, &form] { AskAndSaveLesson(client, form); };
  commands.saveSound = [&client, &form, &messages] { AskAndSaveSound(client, form, messages); };
  commands.quit = [&window] { window.close(); };
  ConnectSoundPicture(commands, window, form, messages, feed);
  const platform::Texts& texts = form.Services.texts;
  commands.showKeys = [&client, &texts] {
    platform::QtMessageBox(&client, texts.Translate("Menu", KLANGVIRKE_TEXT("Menu", "Tastatur")),
                           platform::QtMessageBox::Kind::Information)
        .Show(KeyboardHelpText(texts));
  };
  commands.showAbout = [&client, &texts] {
    platform::QtMessageBox(&client,
                           texts.Translate("Menu", KLANGVIRKE_TEXT("Menu", "Om Klangvirke")),
                           platform::QtMessageBox::Kind::Information)
        .Show(AboutText(texts));
  };
  // The Reset button is in the choice lock's set and nothing else disables it.
  BuildMenuBar(menuBar, window, commands, *host.WidgetOf(form.BtReset), texts);
}

}  // namespace klangvirke
