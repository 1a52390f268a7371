#include "app/program_menu.h"

#include "app/help_texts.h"
#include "app/lesson_dialogs.h"
#include "app/menu_bar.h"
#include "app/save_sound_dialog.h"

namespace klangvirke {

void InstallProgramMenu(platform::QtWindowHost& host, TForm1& form,
                        platform::QtMessageBox& messages) {
  QMenuBar& menuBar = host.AddMenuBar();
  QWidget& window = host.TopLevel();
  QWidget& client = host.ClientArea();
  MenuCommands commands;
  commands.openLesson = [&client, &form] { AskAndOpenLesson(client, form); };
  commands.saveLesson = [&client, &form] { AskAndSaveLesson(client, form); };
  commands.saveSound = [&client, &form, &messages] { AskAndSaveSound(client, form, messages); };
  commands.quit = [&window] { window.close(); };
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
