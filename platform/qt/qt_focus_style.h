// The application's style: Fusion, with the focus frame of qt_focus_frame.h
// instead of Fusion's own marks on the buttons, check boxes and radio
// buttons Qt itself makes (those of the message boxes and the file
// dialogs), so that the focus looks the same wherever it is.
#pragma once

#include <QProxyStyle>

namespace klangvirke::platform {

class QtFocusStyle final : public QProxyStyle {
 public:
  // Takes style (Fusion) over.
  explicit QtFocusStyle(QStyle* style) : QProxyStyle(style) {}

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace klangvirke::platform
