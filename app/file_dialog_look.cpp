#include "app/file_dialog_look.h"

#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

namespace klangvirke {
namespace {

struct Remembered {
  QSize size = kFileDialogSize;
  QString folder;
};

Remembered& Memory() {
  static Remembered remembered;
  return remembered;
}

// At most the screen's free room.
QSize OnScreen(QSize size, const QWidget& dialog) {
  const QScreen* screen =
      dialog.screen() != nullptr ? dialog.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return size;
  }
  const QSize room = screen->availableGeometry().size();
  return {std::min(size.width(), room.width()), std::min(size.height(), room.height())};
}

// The detail view's columns: size, type and date as wide as they need, the
// name taking the rest (and a scroll bar where it is wider still).
void FitColumns(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>("treeView");
  if (view == nullptr) {
    return;
  }
  QHeaderView* header = view->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
}

}  // namespace

void PrepareFileDialog(QFileDialog& dialog) {
  // The size and the columns are for Qt's own dialog; a desktop that has a
  // file dialog of its own shows that one, as it sizes it.
  dialog.setViewMode(QFileDialog::Detail);
  const Remembered& memory = Memory();
  if (!memory.folder.isEmpty() && QDir(memory.folder).exists()) {
    dialog.setDirectory(memory.folder);
  }
  dialog.resize(OnScreen(memory.size, dialog));
  FitColumns(dialog);
}

void RememberFileDialog(const QFileDialog& dialog) {
  Remembered& memory = Memory();
  memory.size = dialog.size();
  memory.folder = dialog.directory().absolutePath();
}

int ExecFileDialog(QFileDialog& dialog) {
  PrepareFileDialog(dialog);
  const int result = dialog.exec();
  RememberFileDialog(dialog);
  return result;
}

}  // namespace klangvirke
