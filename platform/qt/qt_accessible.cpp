#include "platform/qt/qt_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>

#include "platform/controls.h"
#include "platform/focus_order.h"
#include "platform/qt/qt_focus_frame.h"

namespace klangvirke::platform {
namespace {

QString ShownValue(const Control& control) {
  return QString::fromStdString(control.AccessibleValue().value_or(""));
}

// A scroll bar or value panel whose value is the text the window shows.
class ShownValueAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  ShownValueAccessible(QWidget* widget, QAccessible::Role role, Control& control)
      : QAccessibleWidget(widget, role), control_(control) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text which) const override {
    return which == QAccessible::Value ? ShownValue(control_) : QAccessibleWidget::text(which);
  }

  QVariant currentValue() const override { return ShownValue(control_); }
  // The value changes through the keys and the mouse, under the model's rules.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return IsBar() ? QVariant(Bar().Max()) : QVariant(); }
  QVariant minimumValue() const override { return IsBar() ? QVariant(Bar().Min()) : QVariant(); }
  QVariant minimumStepSize() const override {
    return IsBar() ? QVariant(Bar().SmallChange()) : QVariant();
  }

  // A clickable panel is pressed as a click presses it.
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (!IsBar() && CanHoldFocus(control_)) {
      names.prepend(pressAction());
    }
    return names;
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && !IsBar()) {
      control_.UserClick();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }

 private:
  bool IsBar() const {
    return control_.Kind() == ControlKind::HorizontalScrollBar ||
           control_.Kind() == ControlKind::VerticalScrollBar;
  }
  const ScrollBar& Bar() const { return static_cast<const ScrollBar&>(control_); }

  Control& control_;
};

// A radio button reads as one, although the model and not Qt keeps it
// exclusive (Qt reads a radio button that is not auto-exclusive as a check
// box).
class RadioButtonAccessible final : public QAccessibleWidget {
 public:
  explicit RadioButtonAccessible(QRadioButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton), button_(*button) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button_.isChecked();
    return state;
  }

  // Pressed as a click presses it: the model decides what it does.
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      button_.click();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }

 private:
  QRadioButton& button_;
};

QAccessibleInterface* BackEndFactory(const QString&, QObject* object) {
  if (auto* radio = dynamic_cast<QRadioButton*>(object)) {
    return new RadioButtonAccessible(radio);
  }
  if (auto* bar = dynamic_cast<QtScrollBar*>(object)) {
    return new ShownValueAccessible(bar, QAccessible::ScrollBar, bar->Model());
  }
  auto* panel = dynamic_cast<QtPanel*>(object);
  if (panel == nullptr || !panel->Model().AccessibleValue()) {
    return nullptr;  // Qt's own interface of a label
  }
  const QAccessible::Role role =
      CanHoldFocus(panel->Model()) ? QAccessible::Button : QAccessible::StaticText;
  return new ShownValueAccessible(panel, role, panel->Model());
}

bool ShowsValue(const Control& control) {
  switch (control.Kind()) {
    case ControlKind::HorizontalScrollBar:
    case ControlKind::VerticalScrollBar:
      return true;
    case ControlKind::Panel:
      return control.AccessibleValue().has_value();
    default:
      return false;
  }
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(BackEndFactory);
    return true;
  }();
  (void)installed;
}

void SyncAccessible(const Control& control, QWidget& widget) {
  // The window's title is its name.
  if (control.Kind() == ControlKind::Window) {
    return;
  }
  const QString name = QString::fromStdString(control.AccessibleName());
  if (widget.accessibleName() != name) {
    widget.setAccessibleName(name);
  }
  if (!ShowsValue(control)) {
    return;
  }
  // Screen readers on the desktop read a value as a number, so the shown
  // text also goes into the description.
  const QString value = ShownValue(control);
  if (widget.accessibleDescription() != value) {
    widget.setAccessibleDescription(value);
    QAccessibleValueChangeEvent changed(&widget, value);
    QAccessible::updateAccessibility(&changed);
  }
}

}  // namespace klangvirke::platform
