/*
 * Runs the save dialog and passes its answer to SaveLydSound. The filters are listed in the order
 * of SoundFileTypes, so a filter's place in the list gives its type. The default suffix follows
 * the chosen filter, and the final path then decides the type once more.
 */
#include "app/save_sound_dialog.h"

#include <QFileDialog>
#include <QStringList>

#include <algorithm>

#include "app/file_dialog_look.h"
#include "app/save_sound.h"

namespace klangvirke {
namespace {

// The same context as in save_sound.cpp, where the filters' texts are marked.
constexpr const char* kTextContext = "SaveSound";

}  // namespace

void AskAndSaveSound(QWidget& window, TForm1& form, platform::MessageBox& messages) {
  const platform::Texts& texts = form.Services.texts;
  QStringList filters;
  for (const SoundFileType& type : SoundFileTypes()) {
    filters << QString::fromStdString(texts.Translate(kTextContext, type.filter));
  }
  QFileDialog dialog(&window,
                     QString::fromStdString(
                         texts.Translate(kTextContext, KLANGVIRKE_TEXT("SaveSound", "Gem lyd"))),
                     QString::fromStdString(ProposedSoundFileName(form.Settings)));
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.constFirst());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Qt's own dialog adds the extension before it asks about replacing a
  // file; the name is checked again below for dialogs that do not.
  const auto suffixOf = [&filters](const QString& filter) {
    // indexOf gives -1 for an unknown filter, which max turns into the first type.
    const auto index =
        static_cast<std::size_t>(std::max(0, static_cast<int>(filters.indexOf(filter))));
    return SoundFileTypes()[std::min(index, SoundFileTypes().size() - 1)].extension;
  };
  dialog.setDefaultSuffix(QString::fromUtf8(suffixOf(filters.constFirst()).data()));
  // Without this, "lyd" saved under a FLAC filter would get the suffix of the first filter, "wav".
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, suffixOf](const QString& filter) {
                     const std::string_view suffix = suffixOf(filter);
                     dialog.setDefaultSuffix(
                         QString::fromUtf8(suffix.data(), static_cast<qsizetype>(suffix.size())));
                   });
  // A cancelled dialog ends here without a message.
  if (ExecFileDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  const auto chosen = static_cast<std::size_t>(
      std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))));
  const SoundFileType& offered = SoundFileTypes()[std::min(chosen, SoundFileTypes().size() - 1)];
  const std::string path = WithDefaultExtension(dialog.selectedFiles().constFirst().toStdString(),
                                                "." + std::string(offered.extension));
  // An extension typed by the user wins over the filter: "lyd.ogg" under a WAVE filter is saved as
  // Ogg Vorbis.
  if (const auto problem =
          SaveLydSound(form.Settings, path, texts, SoundFileTypeFor(path, chosen))) {
    messages.Show(*problem);
  }
}

}  // namespace klangvirke
