#include "platform/qt/qt_group_box.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace klangvirke::platform {
namespace {

constexpr int kTitleLeft = 8;
constexpr int kTitleFlags =
    Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;

void DrawEtchedFrame(QPainter& painter, const QRect& frame, const QPalette& palette) {
  painter.setPen(palette.color(QPalette::Mid));
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.setPen(palette.color(QPalette::Light));
  painter.drawRect(frame.adjusted(1, 1, 0, 0));
}

// A title stands a space clear of the frame's line on either side, as the
// captions written with spaces around them (" Lyd ") do.
QString WithRoomAround(const QString& title) {
  QString shown = title;
  if (!shown.startsWith(u' ')) {
    shown.prepend(u' ');
  }
  if (!shown.endsWith(u' ')) {
    shown.append(u' ');
  }
  return shown;
}

}  // namespace

// The title's place takes laying out the text, so it is found again only
// when the title or the font change.
const QRect& QtGroupBox::TitleRect(const QFontMetrics& metrics) {
  if (title() != titleOf_ || font() != fontOf_ || width() != widthOf_ || height() != heightOf_) {
    titleOf_ = title();
    fontOf_ = font();
    widthOf_ = width();
    heightOf_ = height();
    titleRect_ = metrics.boundingRect(QRect(kTitleLeft, 0, width(), height()), kTitleFlags,
                                      WithRoomAround(title()));
  }
  return titleRect_;
}

void QtGroupBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
  DrawEtchedFrame(painter, frame, palette());
  if (title().isEmpty()) {
    return;
  }
  const QRect& titleRect = TitleRect(metrics);
  // A repaint that does not come near the title (a glyph may reach a little
  // beyond its box) would draw none of it.
  const int reach = metrics.height();
  if (!event->region().intersects(titleRect.adjusted(-reach, -reach, reach, reach))) {
    return;
  }
  painter.fillRect(titleRect, palette().color(QPalette::Window));
  style()->drawItemText(&painter, titleRect, kTitleFlags, palette(), isEnabled(),
                        WithRoomAround(title()), QPalette::WindowText);
}

}  // namespace klangvirke::platform
