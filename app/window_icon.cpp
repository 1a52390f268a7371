#include "app/window_icon.h"

#include <QPixmap>
#include <QString>

// A resource built into a static library is registered by hand.
static void RegisterIconResource() {
  Q_INIT_RESOURCE(icon);
}

namespace klangvirke {

std::vector<QImage> LoadWindowIconImages() {
  RegisterIconResource();
  std::vector<QImage> images;
  for (const int size : kWindowIconSizes) {
    images.emplace_back(QStringLiteral(":/icons/%1.png").arg(size));
  }
  return images;
}

QIcon WindowIconOf(const std::vector<QImage>& images) {
  QIcon icon;
  for (const QImage& image : images) {
    if (!image.isNull()) {
      icon.addPixmap(QPixmap::fromImage(image));
    }
  }
  return icon;
}

}  // namespace klangvirke
