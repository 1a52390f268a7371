#include "platform/qt/qt_window_frame.h"

#include <QVBoxLayout>

namespace klangvirke::platform {

QtWindowFrame::QtWindowFrame(QWidget& client)
    : QWidget(nullptr, client.windowFlags()), menuBar_(new QMenuBar(this)) {
  setWindowTitle(client.windowTitle());
  setAccessibleName(client.accessibleName());
  setWindowIcon(client.windowIcon());
  setObjectName(client.objectName() + "Frame");
  // The menu bar stays in the window on every desktop; a global menu would
  // leave the client area alone in the frame.
  menuBar_->setNativeMenuBar(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar_);
  // The frame takes the size of the menu bar and the client area together
  // and changes with the client area's fixed size.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  client.setParent(this, Qt::Widget);
  layout->addWidget(&client);
  connect(&client, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  connect(&client, &QWidget::windowIconChanged, this, &QWidget::setWindowIcon);
}

}  // namespace klangvirke::platform
