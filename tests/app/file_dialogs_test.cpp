// The window's file dialogs ("Gem lyd…", "Gem lektion…", "Åbn lektion…") on
// Qt's own (not the desktop's) dialog: a name typed without an extension gets
// one, the lesson chosen is opened, and what is saved is what the window
// holds. Each opens 800 pixels wide (the offscreen screen's width), its
// columns showing a file's name, size, type and date whole, and the next
// opens in the size and folder the last was left in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/file_dialog_look.h"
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

  // What the next file dialog looks like once it shows file (any folder when
  // file is empty); then it is left in the given size and folder, and
  // closed.
  struct Seen {
    QSize size;
    QString folder;
    bool found = false;
    // What the file's row shows where its column is too narrow for it.
    std::vector<std::string> cutColumns;
  };
  void LookAtDialog(const std::string& file, QSize leaveIn, const QString& leaveFolder) {
    auto* poll = new QTimer;
    auto polls = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [this, file, leaveIn, leaveFolder, poll, polls] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      auto* view = dialog != nullptr ? dialog->findChild<QTreeView*>("treeView") : nullptr;
      if (view == nullptr || !dialog->isVisible()) {
        return;
      }
      const QModelIndex row = FindRow(*view, file);
      const bool read =
          row.isValid() && !view->model()->data(row.siblingAtColumn(3)).toString().isEmpty();
      if (!file.empty() && !read && ++*polls < 250) {
        return;  // still reading the folder
      }
      seen.found = file.empty() || read;
      QApplication::processEvents();
      seen.size = dialog->size();
      seen.folder = dialog->directory().absolutePath();
      // An item's text has the focus frame's margin and a pixel on each side.
      const int margins =
          2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
      for (int column = 0; column < 4 && row.isValid(); ++column) {
        const QString shown = view->model()->data(row.siblingAtColumn(column)).toString();
        const int room = view->header()->sectionSize(column) - margins;
        if (view->fontMetrics().elidedText(shown, Qt::ElideRight, room) != shown) {
          seen.cutColumns.push_back(shown.toStdString());
        }
      }
      dialog->resize(leaveIn);
      dialog->setDirectory(leaveFolder);
      dialog->reject();
      poll->deleteLater();
    });
    poll->start(20);
  }

  static QModelIndex FindRow(const QTreeView& view, const std::string& file) {
    const QAbstractItemModel& model = *view.model();
    const QModelIndex root = view.rootIndex();
    for (int r = 0; r < model.rowCount(root); ++r) {
      const QModelIndex name = model.index(r, 0, root);
      if (model.data(name).toString().toStdString() == file) {
        return name;
      }
    }
    return {};
  }

  Seen seen;
  fs::path dir = fs::temp_directory_path() / ("klangvirke-dialogs-" + std::to_string(getpid()));
  std::string title;
};

TEST_F(FileDialogs, SavingTheSoundAddsWavToANameWithoutAnExtension) {
  AnswerDialogWith((dir / "lyd").string());
  AskAndSaveSound(host.ClientArea(), form, messages);
  EXPECT_EQ(title, "Gem lyd");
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

// "Gem lektion…" during a preset's sequence: once the file is chosen, the
// window lets the sequence and its sound run, and saves where they leave it.
TEST_F(FileDialogs, SavingALessonDuringAPresetsSequenceWaitsForIt) {
  form.SBLength.SetPosition(100);
  form.PresetClick(form.BtKlaver);
  ASSERT_TRUE(form.EksempelTimer.Enabled());
  AnswerDialogWith((dir / "klaver.klangvirke").string());
  AskAndSaveLesson(host.ClientArea(), form);
  EXPECT_FALSE(form.EksempelTimer.Enabled());
  EXPECT_FALSE(form.LydTimer.Enabled());
  const auto saved = lesson::LoadLesson((dir / "klaver.klangvirke").string());
  ASSERT_TRUE(std::holds_alternative<lesson::Lesson>(saved));
  EXPECT_EQ(std::get<lesson::Lesson>(saved), CurrentLesson(form));
}

TEST_F(FileDialogs, OpenWideWithWholeColumnsAndRememberTheirSizeAndFolder) {
  const fs::path other = dir / "andet";
  fs::create_directories(other);
  const std::string longName = "Klangvirke-lektion med et langt navn";
  for (const fs::path& name : {dir / (longName + ".klangvirke"), dir / (longName + ".wav"),
                               other / "uge 3.klangvirke", other / "uge 3.wav"}) {
    std::ofstream(name) << "{}";
  }
  struct Step {
    const char* what;
    const char* extension;  // of the files it shows
    std::function<void()> open;
  };
  const Step steps[] = {
      {"Gem lyd", ".wav", [&] { AskAndSaveSound(host.ClientArea(), form, messages); }},
      {"Gem lektion", ".klangvirke", [&] { AskAndSaveLesson(host.ClientArea(), form); }},
      {"Åbn lektion", ".klangvirke", [&] { AskAndOpenLesson(host.ClientArea(), form); }},
  };
  // The first opens 800 x 500 (where an earlier dialog of the run left it)
  // and is left in other at 700 x 450; the next opens there so, and is left
  // in dir at 760 x 480; and so on.
  QString folder;
  QSize size = kFileDialogSize;
  for (int round = 0; round < 2; ++round) {
    for (const Step& step : steps) {
      SCOPED_TRACE(std::string(step.what) + " round " + std::to_string(round));
      const bool inOther = !folder.isEmpty() && folder.endsWith("andet");
      const QSize leaveIn = inOther ? QSize(760, 480) : QSize(700, 450);
      const QString leaveFolder = QString::fromStdString((inOther ? dir : other).string());
      const std::string file = (inOther ? "uge 3" : longName) + step.extension;
      LookAtDialog(folder.isEmpty() ? "" : file, leaveIn, leaveFolder);
      seen = {};
      step.open();
      EXPECT_TRUE(seen.found) << file;
      EXPECT_EQ(seen.size, size);
      if (!folder.isEmpty()) {
        EXPECT_EQ(seen.folder.toStdString(), folder.toStdString());
      }
      EXPECT_TRUE(seen.cutColumns.empty()) << seen.cutColumns.size() << " cut, the first "
                                           << (seen.cutColumns.empty() ? "" : seen.cutColumns[0]);
      size = leaveIn;
      folder = leaveFolder;
    }
  }
}

}  // namespace
}  // namespace klangvirke
