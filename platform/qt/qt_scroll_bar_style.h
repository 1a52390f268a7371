// The look of the window's scroll bars: classic raised-button scroll bars as
// the fixed-pixel layout was made for, on Qt's built-in "Windows" style,
// with a square thumb as thick as the bar that travels the whole trough,
// drawn raised also while the bar is disabled, so that the thumb always
// stands where the value is and nothing else looks like it. The trough is
// one plain grey that the thumb's face stands out from; bevels and arrows
// are drawn at the screen's device pixels, sharp at every scale.
#pragma once

#include <QPalette>
#include <QProxyStyle>
#include <QStyle>

namespace klangvirke::platform {

class QtScrollBarStyle final : public QProxyStyle {
 public:
  QtScrollBarStyle();

  // The one style every scroll bar of the window uses; needs a QApplication.
  static QtScrollBarStyle& Shared();

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void polish(QPalette& palette) override;
  using QProxyStyle::polish;
};

// The classic bevel colours around the window's button face: light, mid-light,
// mid, dark and shadow, in every colour group.
void SetClassicBevelColors(QPalette& palette);

}  // namespace klangvirke::platform
