// The window's file dialogs ("Gem lyd…", "Gem lektion…", "Åbn lektion…") on
// Qt's own (not the desktop's) dialog: a name typed without an extension gets
// one, the lesson chosen is opened, and what is saved is what the window
// holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/lesson_dialogs.h"
#include "app/save_sound_dialog.h"
#include "lesson/lesson.h"
#include "tests/app/real_window_fixture.h"
#include "window/lesson_window.h"

namespace klangvirke {
namespace {

namespace fs = std::filesystem;

class FileDialogs : public testing::RealWindowFixture {
 protected:
  FileDialogs() { fs::create_directories(dir); }
  ~FileDialogs() override { fs::remove_all(dir); }

  // Answers the next file dialog with path, as a user typing it would,
  // having first chosen the filter of that number if there is one.
  void AnswerDialogWith(const std::string& path, int filter = -1) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [this, path, filter, poll] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) {
        return;
      }
      title = dialog->windowTitle().toStdString();
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      if (name == nullptr) {
        return;
      }
      if (filter >= 0) {
        const QString chosen = dialog->nameFilters().value(filter);
        dialog->selectNameFilter(chosen);
        emit dialog->filterSelected(chosen);
      }
      name->setText(QString::fromStdString(path));
      static_cast<QDialog*>(dialog)->accept();  // as the Save or Open button does
      poll->deleteLater();
    });
    poll->start(20);
  }

  fs::path dir = fs::temp_directory_path() / ("klangvirke-dialogs-" + std::to_string(getpid()));
  std::string title;
};

TEST_F(FileDialogs, SavingTheSoundAddsWavToANameWithoutAnExtension) {
  AnswerDialogWith((dir / "lyd").string());
  AskAndSaveSound(host.ClientArea(), form, messages);
  EXPECT_EQ(title, "Gem lyden");
  EXPECT_TRUE(fs::exists(dir / "lyd.wav"));
  EXPECT_FALSE(fs::exists(dir / "lyd"));
}

// The filter chosen gives the type and the extension of a name without one;
// a name with an extension of another type is saved as that type.
TEST_F(FileDialogs, SavingTheSoundTakesItsTypeFromTheFilterAndTheName) {
  const std::pair<std::string, std::string> cases[] = {{"flac-lyd", "flac-lyd.flac"},
                                                       {"ogg-lyd.ogg", "ogg-lyd.ogg"}};
  for (const auto& [typed, saved] : cases) {
    AnswerDialogWith((dir / typed).string(), 3);  // "FLAC-lyd, 16 bit (*.flac)"
    AskAndSaveSound(host.ClientArea(), form, messages);
    EXPECT_TRUE(fs::exists(dir / saved)) << saved;
  }
  std::ifstream flac(dir / "flac-lyd.flac", std::ios::binary);
  std::string magic(4, ' ');
  flac.read(magic.data(), 4);
  EXPECT_EQ(magic, "fLaC");
  std::ifstream ogg(dir / "ogg-lyd.ogg", std::ios::binary);
  ogg.read(magic.data(), 4);
  EXPECT_EQ(magic, "OggS");
}

TEST_F(FileDialogs, SavingALessonAddsItsExtensionAndOpeningItGivesItBack) {
  form.SBVol.SetPosition(35);
  form.BtnSamplerateClick();
  AnswerDialogWith((dir / "uge 3").string());
  AskAndSaveLesson(host.ClientArea(), form);
  EXPECT_EQ(title, "Gem lektion");
  ASSERT_TRUE(fs::exists(dir / "uge 3.klangvirke"));
  const lesson::Lesson saved = CurrentLesson(form);

  form.BtResetClick();
  ASSERT_NE(CurrentLesson(form), saved);
  AnswerDialogWith((dir / "uge 3.klangvirke").string());
  AskAndOpenLesson(host.ClientArea(), form);
  EXPECT_EQ(title, "Åbn lektion");
  EXPECT_EQ(CurrentLesson(form), saved);
}

}  // namespace
}  // namespace klangvirke
