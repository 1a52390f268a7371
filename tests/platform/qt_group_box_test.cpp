// The group box draws its title only where a repaint reaches it, and finds
// the title's place again when the title changes: a repaint of any part
// shows what a repaint of the whole shows there.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>

#include "platform/qt/qt_group_box.h"

namespace klangvirke::platform {
namespace {

QImage Rendered(QWidget& widget, const QRegion& region) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  // Qt puts the region's corner where it is told to; here, where it lies.
  widget.render(&image, region.boundingRect().topLeft(), region);
  return image;
}

// The pixels of part inside rect equal those of whole.
bool SameInside(const QImage& part, const QImage& whole, const QRect& rect) {
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (part.pixel(x, y) != whole.pixel(x, y)) {
        return false;
      }
    }
  }
  return true;
}

// One box whose title changes, against a box made with each title anew.
TEST(QtGroupBox, APartRepaintedShowsWhatTheWholeShowsThere) {
  QtGroupBox box(nullptr);
  box.resize(300, 120);
  for (const QString& title :
       {QString(" Lyd "), QString(" Sinus- og cosinusdele, en lang titel "), QString(" Lyd ")}) {
    box.setTitle(title);
    QtGroupBox fresh(nullptr);
    fresh.resize(box.size());
    fresh.setTitle(title);
    const QImage whole = Rendered(fresh, QRegion(fresh.rect()));
    for (const QRect part : {QRect(0, 0, 300, 3), QRect(200, 0, 100, 3), QRect(10, 2, 20, 10),
                             QRect(150, 4, 60, 6), QRect(0, 60, 300, 60)}) {
      EXPECT_TRUE(SameInside(Rendered(box, QRegion(part)), whole, part))
          << title.toStdString() << " in " << part.x() << "," << part.y() << " " << part.width()
          << "x" << part.height();
    }
  }
  const QImage titled = Rendered(box, QRegion(box.rect()));
  box.setTitle(QString());
  EXPECT_NE(Rendered(box, QRegion(box.rect())), titled);
}

}  // namespace
}  // namespace klangvirke::platform
