#include "platform/qt/qt_window_host.h"

#include <QApplication>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "platform/focus_order.h"
#include "platform/qt/qt_accessible.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_label.h"
#include "platform/qt/qt_text_marks.h"
#include "platform/qt/qt_user_input.h"
#include "platform/qt/qt_widget_factory.h"
#include "platform/qt/qt_widget_sync.h"

namespace klangvirke::platform {

QtWindowHost::QtWindowHost(Window& window, QtSurface& surface, WidgetCreation creation)
    : window_(window),
      surface_(surface),
      client_(std::make_unique<QtClientArea>(surface)),
      creatingLater_(creation == WidgetCreation::ShownFirst) {
  InstallAccessibleInterfaces();
  speechTimer_.setSingleShot(true);
  connect(&speechTimer_, &QTimer::timeout, this, [this] { SpeakPending(); });
  UseWindowFaceEverywhere();
  client_->setObjectName(QString::fromStdString(window_.Name()));
  Register(window_, *client_);
  SyncAllProperties(window_, *client_);
  for (Control* control : window_.AllControls()) {
    if (HasWidget(*control)) {
      // A control without its widget yet still tells of its changes: it
      // may come out before the rest are made.
      control->SetObserver(this);
      if (!creatingLater_ || control->Shown()) {
        AddWidget(*control);
      }
    }
  }
  StackLabelsBeneath();
  PlaceTextMarks();
  if (creatingLater_) {
    client_->installEventFilter(this);
  }
  surface_.Resize(window_.ClientWidth(), window_.ClientHeight());
  surface_.ShowOn(client_.get());
  window_.AttachSurface(&surface_);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { FollowUserFocus(now); });
  // The model may have given a control the focus before there was a host.
  FollowModelFocus();
  built_ = true;
}

QtWindowHost::~QtWindowHost() {
  // Deleting the widgets moves Qt's focus; nobody is to hear of it.
  disconnect(qApp, nullptr, this, nullptr);
  window_.SetObserver(nullptr);
  for (Control* control : window_.AllControls()) {
    if (HasWidget(*control)) {
      control->SetObserver(nullptr);
    }
  }
  window_.AttachSurface(nullptr);
  surface_.ShowOn(nullptr);
  client_.reset();
  frame_.reset();
}

// The window's face is the application's: the menu bar, the menus, the
// message boxes and the file dialogs show their texts in it, at its height,
// as the controls do, not in the desktop's default face.
void QtWindowHost::UseWindowFaceEverywhere() {
  const QFont face = ToQFont(window_.GetFont());
  if (QApplication::font() != face) {
    QApplication::setFont(face);
  }
}

bool QtWindowHost::HasWidget(const Control& control) {
  return control.Kind() != ControlKind::Window && control.Kind() != ControlKind::Timer;
}

QWidget* QtWindowHost::AddWidget(Control& control) {
  if (!HasWidget(control)) {
    return nullptr;
  }
  if (QWidget* made = WidgetOf(control)) {
    return made;
  }
  QWidget* parent = nullptr;
  if (control.Parent() != nullptr) {
    parent = control.Parent()->Kind() == ControlKind::Window ? WidgetOf(*control.Parent())
                                                             : AddWidget(*control.Parent());
  }
  QWidget* widget = CreateWidgetFor(control, parent != nullptr ? parent : client_.get());
  if (widget == nullptr) {
    return nullptr;
  }
  Register(control, *widget);
  SyncAllProperties(control, *widget);
  if (control.Kind() == ControlKind::Edit) {
    FollowEditVisibility(control, *widget);
  }
  ConnectUserInput(control, *widget);
  if (built_) {
    StackInPlace(control, *widget);
  }
  return widget;
}

// The widgets of the controls that show, made now where they were put off
// (AddWidget makes none twice).
void QtWindowHost::AddShownWidgets() {
  for (Control* control : window_.AllControls()) {
    if (control->Shown()) {
      AddWidget(*control);
    }
  }
}

void QtWindowHost::AddRemainingWidgets() {
  creatingLater_ = false;
  for (Control* control : window_.AllControls()) {
    AddWidget(*control);
  }
  PlaceTextMarks();
}

// After the window's first paint the widgets that were put off are made.
bool QtWindowHost::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_.get() && event->type() == QEvent::Paint && creatingLater_) {
    client_->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      if (creatingLater_) {
        AddRemainingWidgets();
      }
    });
  }
  return false;
}

// A widget made later lies among its siblings where it would have lain had
// all been made at once: in the order of the controls, labels beneath the
// rest.
void QtWindowHost::StackInPlace(const Control& control, QWidget& widget) {
  const bool label = control.Kind() == ControlKind::Label;
  const auto& all = window_.AllControls();
  const auto self = std::find(all.begin(), all.end(), &control);
  const auto sibling = [&](const Control* other, bool otherLabel) -> QWidget* {
    QWidget* found = other != &control ? WidgetOf(*other) : nullptr;
    const bool sameKind = (other->Kind() == ControlKind::Label) == otherLabel;
    return found != nullptr && sameKind && found->parentWidget() == widget.parentWidget() ? found
                                                                                          : nullptr;
  };
  for (auto it = self; it != all.end(); ++it) {
    if (QWidget* above = sibling(*it, label)) {
      widget.stackUnder(above);
      return;
    }
  }
  if (label) {
    for (const Control* other : all) {
      if (QWidget* above = sibling(other, false)) {
        widget.stackUnder(above);
        return;
      }
    }
  }
  widget.raise();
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
  if (what == Property::Accessible) {
    captionReadersOf_ = 0;  // who reads whose caption may have changed
  }
  if (what != Property::Announcement) {
    CountChange();
  }
  if (what == Property::Visible && creatingLater_) {
    AddShownWidgets();
  }
  if (what == Property::Focus) {
    FollowModelFocus();
    return;
  }
  if (what == Property::Announcement) {
    SpeakSoon();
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

// What a handler announces is said once it has ended, all of it at once,
// so that a result and a help topic the same action opened follow each
// other and neither cuts the other off.
//
// An action that changes many controls at once (a preset, a lock) floods a
// screen reader with their events, and Orca drops what is not about the
// focus while it catches up, an announcement too; after such an action the
// announcement waits until the window has been still for a while.
void QtWindowHost::SpeakSoon() {
  const std::vector<std::string>& said = window_.Announcements();
  if (said.empty()) {
    return;
  }
  pendingSpeech_.push_back(QString::fromStdString(said.back()));
  if (pendingSpeech_.size() == 1) {
    pendingSince_.start();
    speechTimer_.start(changesSinceSpeech_ > kManyChanges ? kStillBeforeSpeech : 0);
  }
}

void QtWindowHost::SpeakPending() {
  // While the control the user is on is locked (a sound plays), the window
  // is about to change many controls again as it is released.
  const Control* focused = window_.Focused();
  const bool locked = window_.Busy() || (focused != nullptr && !focused->TakesInput());
  if (locked && pendingSince_.elapsed() < kLongestWait) {
    speechTimer_.start(kStillBeforeSpeech);
    return;
  }
  QStringList texts;
  for (const QString& text : pendingSpeech_) {
    const bool ended = text.endsWith('.') || text.endsWith('?') || text.endsWith('!');
    texts << (ended || pendingSpeech_.size() == 1 ? text : text + ".");
  }
  pendingSpeech_.clear();
  changesSinceSpeech_ = 0;
  Speak(*client_, texts.join(QChar(32)));
}

void QtWindowHost::CountChange() {
  // Only the changes of one burst count.
  if (!lastChange_.isValid() || lastChange_.elapsed() > kStillBeforeSpeech) {
    changesSinceSpeech_ = 0;
  }
  lastChange_.restart();
  ++changesSinceSpeech_;
  if (!pendingSpeech_.isEmpty() && changesSinceSpeech_ > kManyChanges) {
    speechTimer_.start(kStillBeforeSpeech);  // waits for the window to be still
  }
}

void QtWindowHost::UpdateAccessibleReaders(const Control& changed, Property what) {
  if (what == Property::Value) {
    // A scroll bar without a value panel reads its own position.
    if (QWidget* widget = WidgetOf(changed)) {
      SyncAccessible(changed, *widget);
    }
    return;
  }
  // Looked up rather than asked of every control: a slider step changes
  // several captions.
  if (captionReadersOf_ != window_.AllControls().size()) {
    captionReaders_.clear();
    for (const Control* reader : window_.AllControls()) {
      for (const Control* read : reader->CaptionsRead()) {
        captionReaders_[read].push_back(reader);
      }
    }
    captionReadersOf_ = window_.AllControls().size();
  }
  const auto readers = captionReaders_.find(&changed);
  if (readers == captionReaders_.end()) {
    return;
  }
  for (const Control* reader : readers->second) {
    if (QWidget* widget = WidgetOf(*reader)) {
      SyncAccessible(*reader, *widget);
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
