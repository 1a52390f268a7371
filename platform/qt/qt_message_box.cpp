#include "platform/qt/qt_message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

#include <QSpacerItem>
#include <algorithm>
#include "platform/qt/qt_accessible.h"

namespace klangvirke::platform {
namespace {

// A box sized to a short text alone ("Ulovligt valg") is narrower than its
// title bar needs for the title beside the window manager's buttons.
constexpr int kTitleBarButtonsRoom = 150;
constexpr int kLeastWidth = 260;

// QMessageBox sets its own size when shown; a spacer as wide as the title
// needs, across its layout's grid, holds it at least that wide.
void MakeRoomForTitle(QMessageBox& box, const QString& title) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) {
    return;
  }
  const int titleWidth =
      QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
  const int width = std::max(kLeastWidth, titleWidth + kTitleBarButtonsRoom);
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

QtMessageBox::QtMessageBox(QWidget* owner, std::string title, Kind kind)
    : owner_(owner), title_(std::move(title)), kind_(kind) {}

void QtMessageBox::Show(const std::string& text) {
  QMessageBox box(owner_.data());
  // Before anything that tells a screen reader of the box.
  if (kind_ == Kind::Information) {
    MarkAsInformationDialog(box);
  }
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(QString::fromStdString(title_));
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  MakeRoomForTitle(box, box.windowTitle());
  box.exec();
}

}  // namespace klangvirke::platform
