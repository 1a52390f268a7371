#include "platform/qt/qt_message_box.h"

#include <QMessageBox>

namespace klangvirke::platform {

QtMessageBox::QtMessageBox(QWidget* owner, std::string title)
    : owner_(owner), title_(std::move(title)) {}

void QtMessageBox::Show(const std::string& text) {
  QMessageBox box(owner_.data());
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(QString::fromStdString(title_));
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace klangvirke::platform
