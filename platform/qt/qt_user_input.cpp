#include "platform/qt/qt_user_input.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScrollBar>

#include "platform/controls.h"
#include "platform/qt/qt_widget_sync.h"

namespace klangvirke::platform {
namespace {

void ConnectClick(Control& control, QAbstractButton& button) {
  QObject::connect(&button, &QAbstractButton::clicked, &button,
                   [&control] { control.UserClick(); });
}

// Qt has already toggled the button; the model says what it really is.
void ConnectCheckClick(Control& control, QAbstractButton& button) {
  QObject::connect(&button, &QAbstractButton::clicked, &button, [&control, &button] {
    control.UserClick();
    SyncWidget(control, button, Property::Value);
  });
}

// Every user action on the bar (arrows, page clicks, dragging, keys and the
// wheel) comes as an action, with the slider already at the new position.
void ConnectScroll(ScrollBar& model, QScrollBar& bar) {
  QObject::connect(&bar, &QAbstractSlider::actionTriggered, &bar, [&model, &bar](int) {
    model.UserScroll(bar.sliderPosition());
    SyncWidget(model, bar, Property::Value);
  });
}

void ConnectEdit(Edit& model, QLineEdit& edit) {
  QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&model, &edit](const QString& text) {
    if (model.TakesInput()) {
      model.SetText(text.toStdString());
    } else {
      SyncWidget(model, edit, Property::Caption);
    }
  });
  QObject::connect(&edit, &QLineEdit::returnPressed, &edit, [&model] {
    if (model.TakesInput() && model.OnEnter) {
      model.OnEnter();
    }
  });
}

}  // namespace

void ConnectUserInput(Control& control, QWidget& widget) {
  switch (control.Kind()) {
    case ControlKind::PushButton:
    case ControlKind::BitmapButton:
      ConnectClick(control, static_cast<QAbstractButton&>(widget));
      return;
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
      ConnectCheckClick(control, static_cast<QAbstractButton&>(widget));
      return;
    case ControlKind::HorizontalScrollBar:
    case ControlKind::VerticalScrollBar:
      ConnectScroll(static_cast<ScrollBar&>(control), static_cast<QScrollBar&>(widget));
      return;
    case ControlKind::Edit:
      ConnectEdit(static_cast<Edit&>(control), static_cast<QLineEdit&>(widget));
      return;
    default:
      return;
  }
}

}  // namespace klangvirke::platform
