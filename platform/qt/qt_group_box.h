// A group box drawn the classic way the window's layout expects: an etched
// frame whose top line runs through the middle of the title, and the title
// 8 pixels from the left on the background colour, so that the spaces
// around a caption such as " Lyd " leave a gap in the line; a caption
// written without them gets that room too.
#pragma once

#include <QFont>
#include <QGroupBox>
#include <QRect>
#include <QString>

namespace klangvirke::platform {

class QtGroupBox final : public QGroupBox {
 public:
  // Opaque, as a group box is on the window it was designed for: what lies
  // beneath it (labels, drawings, earlier controls) stays covered.
  explicit QtGroupBox(QWidget* parent) : QGroupBox(parent) { setAutoFillBackground(true); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QRect& TitleRect(const QFontMetrics& metrics);

  QString titleOf_;
  QFont fontOf_;
  int widthOf_ = -1;
  int heightOf_ = -1;
  QRect titleRect_;
};

}  // namespace klangvirke::platform
