#include "platform/qt/qt_widget_factory.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "platform/focus_order.h"
#include "platform/qt/qt_focus_frame.h"
#include "platform/qt/qt_group_box.h"
#include "platform/qt/qt_label.h"
#include "platform/qt/qt_scroll_bar_style.h"

namespace klangvirke::platform {
namespace {

QWidget* NewLabel(QWidget* parent) {
  auto* label = new QtLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  return label;
}

QWidget* NewPanel(Control& control, QWidget* parent) {
  auto* panel = new QtPanel(control, parent);
  panel->setTextFormat(Qt::PlainText);
  panel->setAlignment(Qt::AlignCenter);
  panel->setAutoFillBackground(true);
  return panel;
}

QWidget* NewPushButton(QWidget* parent) {
  auto* button = new QtFocusFramed<QPushButton, QStyleOptionButton>(parent);
  button->setAutoDefault(false);
  return button;
}

QWidget* NewScrollBar(Control& control, QWidget* parent, Qt::Orientation orientation) {
  auto* bar = new QtScrollBar(control, orientation, parent);
  bar->setStyle(&QtScrollBarStyle::Shared());
  QPalette palette = bar->palette();
  SetClassicBevelColors(palette);
  bar->setPalette(palette);
  // The model runs the change handler while the user drags, too.
  bar->setTracking(true);
  return bar;
}

QWidget* NewRadioButton(QWidget* parent) {
  auto* radio = new QtFocusFramed<QRadioButton, QStyleOptionButton>(parent);
  // The model unchecks the siblings; Qt must not do it on its own.
  radio->setAutoExclusive(false);
  return radio;
}

QWidget* NewWidget(Control& control, QWidget* parent) {
  switch (control.Kind()) {
    case ControlKind::GroupBox:
      return new QtGroupBox(parent);
    case ControlKind::Label:
      return NewLabel(parent);
    case ControlKind::Panel:
      return NewPanel(control, parent);
    case ControlKind::PushButton:
    case ControlKind::BitmapButton:
      return NewPushButton(parent);
    case ControlKind::HorizontalScrollBar:
      return NewScrollBar(control, parent, Qt::Horizontal);
    case ControlKind::VerticalScrollBar:
      return NewScrollBar(control, parent, Qt::Vertical);
    case ControlKind::RadioButton:
      return NewRadioButton(parent);
    case ControlKind::CheckBox:
      return new QtFocusFramed<QCheckBox, QStyleOptionButton>(parent);
    case ControlKind::Edit:
      return new QtFocusFramed<QLineEdit, QStyleOptionFrame>(parent);
    case ControlKind::Window:
    case ControlKind::Timer:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

QWidget* CreateWidgetFor(Control& control, QWidget* parent) {
  QWidget* widget = NewWidget(control, parent);
  if (widget != nullptr) {
    widget->setObjectName(QString::fromStdString(control.Name()));
    widget->setMouseTracking(true);
    // A click belongs to the control under the mouse, never to its parent.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    // A click gives the focus as in the model; Tab follows the model's Tab
    // chain (QtKeyFilter), so Qt's own chain is left empty.
    widget->setFocusPolicy(CanHoldFocus(control) ? Qt::ClickFocus : Qt::NoFocus);
  }
  return widget;
}

}  // namespace klangvirke::platform
