#include "app/save_sound_dialog.h"

#include <QFileDialog>

#include "app/save_sound.h"

namespace klangvirke {

void AskAndSaveSound(QWidget& window, TForm1& form, platform::MessageBox& messages) {
  QFileDialog dialog(&window, "Gem lyden",
                     QString::fromStdString(ProposedSoundFileName(form.Settings)),
                     "WAVE-lyd (*.wav)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Qt's own dialog adds the extension before it asks about replacing a
  // file; the name is checked again below for dialogs that do not.
  dialog.setDefaultSuffix("wav");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  const std::string path =
      WithDefaultExtension(dialog.selectedFiles().constFirst().toStdString(), ".wav");
  if (const auto problem = SaveLydSound(form.Settings, path)) {
    messages.Show(*problem);
  }
}

}  // namespace klangvirke
