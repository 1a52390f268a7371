/*
 * Sets the application's style first and then its palette, because the palette starts from the
 * standard one of the style in force.
 */
#include "platform/qt/qt_look.h"

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_focus_style.h"

namespace klangvirke::platform {

void ApplyClassicLook(QApplication& application) {
  // Without Fusion the current style stays and only the colours change.
  if (QStyle* fusion = QStyleFactory::create("Fusion")) {
    QApplication::setStyle(new QtFocusStyle(fusion));
  }
  // Fusion's own palette is light whatever the desktop's theme is.
  QPalette palette = QApplication::style()->standardPalette();
  palette.setColor(QPalette::Window, ToQColor(kButtonFace));
  palette.setColor(QPalette::Button, ToQColor(kButtonFace));
  palette.setColor(QPalette::Base, ToQColor(kWindowColor));
  // Disabled is left out, so disabled text keeps the standard palette's colour; the calls above,
  // given no group, set all groups.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, ToQColor(kBlack));
    palette.setColor(group, QPalette::ButtonText, ToQColor(kBlack));
    palette.setColor(group, QPalette::Text, ToQColor(kBlack));
  }
  application.setPalette(palette);
}

}  // namespace klangvirke::platform
