#include "app/save_sound_dialog.h"

#include <QFileDialog>

#include "app/save_sound.h"

namespace klangvirke {
namespace {

constexpr const char* kTextContext = "SaveSound";

}  // namespace

void AskAndSaveSound(QWidget& window, TForm1& form, platform::MessageBox& messages) {
  const platform::Texts& texts = form.Services.texts;
  QFileDialog dialog(&window,
                     QString::fromStdString(
                         texts.Translate(kTextContext, KLANGVIRKE_TEXT("SaveSound", "Gem lyden"))),
                     QString::fromStdString(ProposedSoundFileName(form.Settings)),
                     QString::fromStdString(texts.Translate(
                         kTextContext, KLANGVIRKE_TEXT("SaveSound", "WAVE-lyd (*.wav)"))));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Qt's own dialog adds the extension before it asks about replacing a
  // file; the name is checked again below for dialogs that do not.
  dialog.setDefaultSuffix("wav");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  const std::string path =
      WithDefaultExtension(dialog.selectedFiles().constFirst().toStdString(), ".wav");
  if (const auto problem = SaveLydSound(form.Settings, path, texts)) {
    messages.Show(*problem);
  }
}

}  // namespace klangvirke
