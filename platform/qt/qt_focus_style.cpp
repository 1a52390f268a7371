/*
 * Draws push buttons, check boxes and radio buttons without the base style's focus mark and lays
 * the focus frame over them; other elements pass through unchanged.
 */
#include "platform/qt/qt_focus_style.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "platform/qt/qt_focus_frame.h"

namespace klangvirke::platform {

void QtFocusStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  const bool framed =
      element == CE_PushButton || element == CE_CheckBox || element == CE_RadioButton;
  // The cast gives null for a null option, so testing button first keeps option->state from being
  // read through null.
  if (!framed || button == nullptr || !(option->state & State_HasFocus)) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  QStyleOptionButton unfocused = *button;
  unfocused.state &= ~State_HasFocus;
  QProxyStyle::drawControl(element, &unfocused, painter, widget);
  DrawFocusFrame(*painter, option->rect);
}

}  // namespace klangvirke::platform
