#include "platform/qt/qt_window_host.h"

#include <QApplication>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

#include "platform/focus_order.h"
#include "platform/qt/qt_accessible.h"
#include "platform/qt/qt_label.h"
#include "platform/qt/qt_text_marks.h"
#include "platform/qt/qt_user_input.h"
#include "platform/qt/qt_widget_factory.h"
#include "platform/qt/qt_widget_sync.h"

namespace klangvirke::platform {

QtWindowHost::QtWindowHost(Window& window, QtSurface& surface)
    : window_(window), surface_(surface), client_(std::make_unique<QtClientArea>(surface)) {
  InstallAccessibleInterfaces();
  client_->setObjectName(QString::fromStdString(window_.Name()));
  Register(window_, *client_);
  SyncAllProperties(window_, *client_);
  for (Control* control : window_.AllControls()) {
    AddWidget(*control);
  }
  StackLabelsBeneath();
  PlaceTextMarks();
  surface_.Resize(window_.ClientWidth(), window_.ClientHeight());
  surface_.ShowOn(client_.get());
  window_.AttachSurface(&surface_);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { FollowUserFocus(now); });
}

QtWindowHost::~QtWindowHost() {
  // Deleting the widgets moves Qt's focus; nobody is to hear of it.
  disconnect(qApp, nullptr, this, nullptr);
  for (const auto& [widget, control] : controls_) {
    control->SetObserver(nullptr);
  }
  window_.AttachSurface(nullptr);
  surface_.ShowOn(nullptr);
  client_.reset();
  frame_.reset();
}

void QtWindowHost::AddWidget(Control& control) {
  if (control.Kind() == ControlKind::Window || control.Kind() == ControlKind::Timer) {
    return;
  }
  QWidget* parent = control.Parent() != nullptr ? WidgetOf(*control.Parent()) : nullptr;
  QWidget* widget = CreateWidgetFor(control, parent != nullptr ? parent : client_.get());
  if (widget == nullptr) {
    return;
  }
  Register(control, *widget);
  SyncAllProperties(control, *widget);
  if (control.Kind() == ControlKind::Edit) {
    FollowEditVisibility(control, *widget);
  }
  ConnectUserInput(control, *widget);
}

void QtWindowHost::Register(Control& control, QWidget& widget) {
  widgets_[&control] = &widget;
  controls_[&widget] = &control;
  AttachAccessible(widget, control);
  mouse_.Watch(widget, control);
  keys_.Watch(widget, control);
  control.SetObserver(this);
}

// A label is drawn on its parent's surface, beneath the parent's other
// children; among themselves the labels keep their creation order.
void QtWindowHost::StackLabelsBeneath() {
  const auto& all = window_.AllControls();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if ((*it)->Kind() == ControlKind::Label) {
      if (QWidget* label = WidgetOf(**it)) {
        label->lower();
      }
    }
  }
}

// A control that marks a part of another's text stands where Qt draws it.
void QtWindowHost::PlaceTextMarks() {
  if (placingMarks_) {
    return;
  }
  const QScopedValueRollback guard(placingMarks_, true);
  for (const Control* marker : window_.AllControls()) {
    const std::optional<TextMark>& mark = marker->Marks();
    if (!mark || mark->text == nullptr) {
      continue;
    }
    // A mark that does not show is placed when it shows.
    if (!marker->Shown()) {
      continue;
    }
    QWidget* widget = WidgetOf(*marker);
    auto* text = qobject_cast<QLabel*>(WidgetOf(*mark->text));
    if (widget != nullptr && text != nullptr) {
      FitIfPending(*text);
      PlaceOnTextMark(*widget, *text, *mark);
    }
  }
}

QWidget* QtWindowHost::WidgetOf(const Control& control) const {
  const auto found = widgets_.find(&control);
  return found != widgets_.end() ? found->second : nullptr;
}

QMenuBar& QtWindowHost::AddMenuBar() {
  if (!frame_) {
    frame_ = std::make_unique<QtWindowFrame>(*client_);
  }
  return frame_->MenuBar();
}

void QtWindowHost::Show() {
  QWidget& top = TopLevel();
  // The window's outer size, frame and menu bar included, is centred.
  if (const QScreen* screen = top.screen()) {
    const QRect desktop = screen->availableGeometry();
    const int menuHeight = frame_ ? frame_->sizeHint().height() - client_->height() : 0;
    top.move(desktop.center() - QPoint(window_.Width() / 2, (window_.Height() + menuHeight) / 2));
  }
  ShowFocusFrames();
  top.show();
  top.raise();
  top.activateWindow();
}

void QtWindowHost::Changed(Control& control, Property what) {
  if (what == Property::Focus) {
    FollowModelFocus();
    return;
  }
  if (QWidget* widget = WidgetOf(control)) {
    SyncWidget(control, *widget, what);
  }
  if (what == Property::Visible) {
    FitShownLabels();
  }
  if (what == Property::Geometry || what == Property::Caption || what == Property::TextFont ||
      what == Property::Visible) {
    PlaceTextMarks();
  }
  if (&control == &window_ && what == Property::Geometry) {
    surface_.Resize(window_.ClientWidth(), window_.ClientHeight());
  }
  if (what == Property::Caption || what == Property::Value) {
    UpdateAccessibleReaders(control, what);
  }
  if (what == Property::Caption && control.Parent() != nullptr &&
      control.Parent()->AnnouncesChanges()) {
    AnnounceSoon(*control.Parent());
  }
  if (what == Property::Visible) {
    // An edit is named by labels that read as names only while it shows,
    // and Qt's interface of it reads as focusable by its focus policy, so
    // both follow whether it shows.
    for (const Control* edit : window_.AllControls()) {
      if (edit->Kind() == ControlKind::Edit) {
        if (QWidget* widget = WidgetOf(*edit)) {
          FollowEditVisibility(*edit, *widget);
        }
      }
    }
  }
  // Qt drops the focus of a widget that is disabled or hidden; the model
  // keeps it, and Qt's focus comes back when the control is usable again
  // (the LYD button after its sound).
  if (what == Property::Enabled || what == Property::Visible) {
    const Control* focused = window_.Focused();
    if (focused != nullptr && TakesFocus(*focused)) {
      FollowModelFocus();
    }
  }
}

// A label that did not show was not measured; one that shows now, by its
// own visibility or its parent's, takes the size of its text before it is
// drawn or its text is marked.
void QtWindowHost::FitShownLabels() {
  for (const Control* label : window_.AllControls()) {
    if (label->Kind() == ControlKind::Label && label->Shown()) {
      if (QWidget* widget = WidgetOf(*label)) {
        FitIfPending(*widget);
      }
    }
  }
}

void QtWindowHost::FollowEditVisibility(const Control& edit, QWidget& widget) {
  widget.setFocusPolicy(edit.Shown() ? Qt::ClickFocus : Qt::NoFocus);
  SyncAccessible(edit, widget);
}

// A new help topic rewrites several lines one after another; it is
// announced once, when the handler that wrote them has ended.
void QtWindowHost::AnnounceSoon(const Control& announcing) {
  if (!pendingAnnouncements_.insert(&announcing).second) {
    return;
  }
  QTimer::singleShot(0, this, [this, &announcing] {
    pendingAnnouncements_.erase(&announcing);
    if (QWidget* widget = WidgetOf(announcing)) {
      Announce(announcing, *widget);
    }
  });
}

void QtWindowHost::UpdateAccessibleReaders(const Control& changed, Property what) {
  if (what == Property::Value) {
    // A scroll bar without a value panel reads its own position.
    if (QWidget* widget = WidgetOf(changed)) {
      SyncAccessible(changed, *widget);
    }
    return;
  }
  for (const Control* reader : window_.AllControls()) {
    if (reader->ReadsCaptionOf(changed)) {
      if (QWidget* widget = WidgetOf(*reader)) {
        SyncAccessible(*reader, *widget);
      }
    }
  }
}

// The focus frame shows from the start, not only after the first Tab: the
// window is used with the keyboard as much as with the mouse. Qt clears the
// flag again on a window's activation, so it is set at every focus move.
void QtWindowHost::ShowFocusFrames() {
  // Qt reads the flag of the top-level widget: the frame once there is a
  // menu bar.
  TopLevel().setAttribute(Qt::WA_KeyboardFocusChange);
}

void QtWindowHost::FollowModelFocus() {
  ShowFocusFrames();
  const Control* focused = window_.Focused();
  QWidget* widget = focused != nullptr ? WidgetOf(*focused) : nullptr;
  if (widget != nullptr && !widget->hasFocus()) {
    const QScopedValueRollback guard(movingFocus_, true);
    widget->setFocus(focusReason_);
  }
}

void QtWindowHost::MoveFocusAlongTabChain(bool forward) {
  Control* next = NextInTabChain(window_, window_.Focused(), forward);
  if (next != nullptr) {
    const QScopedValueRollback reason(focusReason_,
                                      forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    window_.SetFocus(next);
  }
}

// The user moved the focus (a click or the Tab key): the model follows.
void QtWindowHost::FollowUserFocus(QWidget* widget) {
  ShowFocusFrames();
  if (movingFocus_ || widget == nullptr) {
    return;
  }
  const auto found = controls_.find(widget);
  if (found != controls_.end() && found->second != &window_) {
    window_.SetFocus(found->second);
  }
}

}  // namespace klangvirke::platform
