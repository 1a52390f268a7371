// The window's client area as a top-level Qt widget: it paints the drawing
// surface, and every control of the window is its child, so the drawings
// lie beneath the controls.
#pragma once

#include <QWidget>

#include "platform/qt/qt_surface.h"

namespace klangvirke::platform {

class QtClientArea final : public QWidget {
 public:
  explicit QtClientArea(const QtSurface& surface);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QtSurface& surface_;
};

}  // namespace klangvirke::platform
