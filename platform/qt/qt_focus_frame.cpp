#include "platform/qt/qt_focus_frame.h"

#include <QPainter>

namespace klangvirke::platform {
namespace {

void DrawFrame(QWidget& widget, const QPen& pen, int inset) {
  QPainter painter(&widget);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // A rectangle drawn with a 1-pixel pen covers one more pixel to the right
  // and below.
  painter.drawRect(widget.rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

}  // namespace

void QtPanel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (hasFocus()) {
    DrawFrame(*this, QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine), 2);
  }
}

void QtScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (hasFocus()) {
    DrawFrame(*this, QPen(palette().color(QPalette::Highlight), 1), 0);
  }
}

}  // namespace klangvirke::platform
