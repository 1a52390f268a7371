/*
 * Paints a group box by hand: a two-tone frame first, then a patch of background over its top
 * line, then the title on that patch.
 */
#include "platform/qt/qt_group_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace klangvirke::platform {
namespace {

constexpr int kTitleLeft = 8;

void DrawEtchedFrame(QPainter& painter, const QRect& frame, const QPalette& palette) {
  painter.setPen(palette.color(QPalette::Mid));
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.setPen(palette.color(QPalette::Light));
  painter.drawRect(frame.adjusted(1, 1, 0, 0));
}

}  // namespace

void QtGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  // A font height of 14 puts the top line at y 7. The pixel left free at the right and bottom
  // holds the light rectangle, which is drawn one pixel further down and right.
  const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
  DrawEtchedFrame(painter, frame, palette());
  if (title().isEmpty()) {
    return;
  }
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
  const QRect titleRect =
      metrics.boundingRect(QRect(kTitleLeft, 0, width(), height()), flags, title());
  painter.fillRect(titleRect, palette().color(QPalette::Window));
  style()->drawItemText(&painter, titleRect, flags, palette(), isEnabled(), title(),
                        QPalette::WindowText);
}

}  // namespace klangvirke::platform
