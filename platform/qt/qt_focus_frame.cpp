#include "platform/qt/qt_focus_frame.h"

#include <QEvent>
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

// Runs step with the panel taking no focus for its while.
template <typename Step>
auto WithoutFocusPolicy(QWidget& widget, Step step) {
  const Qt::FocusPolicy policy = widget.focusPolicy();
  widget.setFocusPolicy(Qt::NoFocus);
  auto result = step();
  widget.setFocusPolicy(policy);
  return result;
}

void QtPanel::SetCaption(const QString& text) {
  WithoutFocusPolicy(*this, [&] {
    setText(text);
    return true;
  });
}

bool QtPanel::event(QEvent* event) {
  if (event->type() == QEvent::Polish) {
    return WithoutFocusPolicy(*this, [&] { return QLabel::event(event); });
  }
  return QLabel::event(event);
}

void QtPanel::focusInEvent(QFocusEvent* event) {
  // QLabel's own would make the document for a selection the panel has not.
  QFrame::focusInEvent(event);
}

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
