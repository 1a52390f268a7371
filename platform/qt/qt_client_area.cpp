#include "platform/qt/qt_client_area.h"

#include <QPaintEvent>
#include <QPainter>

namespace klangvirke::platform {

// A fixed dialog frame: a title and a close box, no minimise or maximise
// box; the size is fixed by the window host.
QtClientArea::QtClientArea(const QtSurface& surface)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      surface_(surface) {
  // The surface covers every pixel, so nothing needs erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void QtClientArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QRect& rect : event->region()) {
    surface_.Paint(painter, rect);
  }
}

}  // namespace klangvirke::platform
