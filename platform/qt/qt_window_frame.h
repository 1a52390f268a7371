// The window's frame when it has a menu bar: a top-level widget that holds
// the menu bar and, beneath it, the client area at the client area's own
// fixed size, so that the window grows by the menu bar's height and every
// control keeps its place in the client area. The frame carries the client
// area's title and icon and its dialog-style window frame.
#pragma once

#include <QMenuBar>
#include <QWidget>

namespace klangvirke::platform {

class QtWindowFrame final : public QWidget {
 public:
  // Takes client, a top-level widget not yet shown, in as its child.
  explicit QtWindowFrame(QWidget& client);

  QMenuBar& MenuBar() { return *menuBar_; }

 private:
  QMenuBar* menuBar_;
};

}  // namespace klangvirke::platform
