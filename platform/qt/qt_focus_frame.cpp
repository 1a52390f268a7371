/*
 * Paints the focus frame as four filled bars and keeps panels on QLabel's plain-text path. Setting
 * a caption and polishing both run with the focus policy set to none, and painting adds the frame
 * last, over the text.
 */
#include "platform/qt/qt_focus_frame.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "platform/qt/qt_colors.h"

namespace klangvirke::platform {
void DrawFocusFrame(QWidget& widget) {
  QPainter painter(&widget);
  DrawFocusFrame(painter, widget.rect());
}

void DrawFocusFrame(QPainter& painter, const QRect& r) {
  const QColor color = ToQColor(kFocusFrameColor);
  // Half of each side caps the width, so opposite bars never overlap: a bar 3 pixels wide gets w =
  // 1, and a side under 2 pixels gets no frame.
  const int w = std::min({kFocusFrameWidth, r.width() / 2, r.height() / 2});
  painter.fillRect(QRect(r.left(), r.top(), r.width(), w), color);
  painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), color);
  painter.fillRect(QRect(r.left(), r.top(), w, r.height()), color);
  painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), color);
}

// Runs step with the panel taking no focus for its while.
template <typename Step>
auto WithoutFocusPolicy(QWidget& widget, Step step) {
  const Qt::FocusPolicy policy = widget.focusPolicy();
  widget.setFocusPolicy(Qt::NoFocus);
  // The result is held until the policy is back, so step must return a value; SetCaption returns
  // true just for that.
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
    DrawFocusFrame(*this);
  }
}

}  // namespace klangvirke::platform
