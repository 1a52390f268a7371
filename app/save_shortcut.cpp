/*
 * Binds the platform's standard save key to a dialog that writes the current sound and reports a
 * failure. The window owns the shortcut; form and messages are held by reference and must outlive
 * it.
 */
#include "app/save_shortcut.h"

#include <QFileDialog>
#include <QKeySequence>
#include <QShortcut>

#include "app/save_sound.h"

namespace klangvirke {

void InstallSaveShortcut(QWidget& window, TForm1& form, platform::MessageBox& messages) {
  auto* shortcut = new QShortcut(QKeySequence::Save, &window);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, &window, [&window, &form, &messages] {
    const QString path = QFileDialog::getSaveFileName(
        &window, "Gem lyden", QString::fromStdString(ProposedSoundFileName(form.Settings)),
        "WAVE-lyd (*.wav)");
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) {
      return;
    }
    if (const auto problem = SaveLydSound(form.Settings, path.toStdString())) {
      messages.Show(*problem);
    }
  });
}

}  // namespace klangvirke
