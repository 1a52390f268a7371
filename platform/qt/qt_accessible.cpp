#include "platform/qt/qt_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/accessible_value.h"
#include "platform/controls.h"
#include "platform/focus_order.h"
#include "platform/qt/qt_window_frame.h"
#include "platform/reach.h"
#include "platform/window.h"

namespace klangvirke::platform {
namespace {

// Keyed by address and not locked, so use it from one thread. Entries leave when their widget is
// destroyed.
std::unordered_map<const QObject*, Control*>& Attached() {
  static std::unordered_map<const QObject*, Control*> attached;
  return attached;
}

// Uses find, not operator[], so that asking about an unrelated object adds no entry.
Control* ControlOf(const QObject* object) {
  const auto found = Attached().find(object);
  return found != Attached().end() ? found->second : nullptr;
}

// Climbs to the topmost parent. Null if that is not a window, as for a control not yet placed in
// one, so callers must check.
const Window* WindowOf(const Control& control) {
  const Control* root = &control;
  while (root->Parent() != nullptr) {
    root = root->Parent();
  }
  return root->Kind() == ControlKind::Window ? static_cast<const Window*>(root) : nullptr;
}

bool IsBar(const Control& control) {
  return control.Kind() == ControlKind::HorizontalScrollBar ||
         control.Kind() == ControlKind::VerticalScrollBar;
}

const Control*& QuietBar() {
  static const Control* quiet = nullptr;
  return quiet;
}

// Whether a user can see the control, and reach it where it takes clicks.
// A label is drawn on its parent and has no size of its own to reach.
bool Offered(const Control& control) {
  if (control.Kind() == ControlKind::Window) {
    return true;
  }
  if (!control.Shown() || control.AccessibleHidden()) {
    return false;
  }
  if (control.Kind() == ControlKind::Label) {
    return true;
  }
  const Window* window = WindowOf(control);
  return window != nullptr && MouseReaches(*window, control);
}

// Trimming turns a text of blanks into an empty one, which the callers then treat as no text.
QString Text(const std::string& text) {
  return QString::fromStdString(text).trimmed();
}

// A caption that still holds the control's own name is none.
QString CaptionText(const Control& control) {
  return control.Caption() == control.Name() ? QString() : Text(control.Caption());
}

QString ShownValue(const Control& control) {
  return Text(control.AccessibleValue().value_or(""));
}

// "Tempo" and "120" give "Tempo: 120". If one is empty the other stands alone without the colon;
// if both are, the result is empty.
QString NameAndValue(const QString& name, const QString& value) {
  if (name.isEmpty() || value.isEmpty()) {
    return name.isEmpty() ? value : name;
  }
  return name + ": " + value;
}

// "Help\n\nFirst\nSecond" gives three lines, as empty ones are dropped; so the first line is the
// heading even after leading line breaks.
QStringList Lines(const Control& control) {
  return QString::fromStdString(control.ChildrenText()).split('\n', Qt::SkipEmptyParts);
}

bool HoldsNamedChoices(const Control& group) {
  for (const Control* child : group.Children()) {
    if (child->Kind() == ControlKind::RadioButton &&
        !static_cast<const RadioButton*>(child)->GroupName().empty()) {
      return true;
    }
  }
  return false;
}

// An accessible name equal to the control's internal name counts as none, which lets Name fall
// back on the caption.
QString OwnName(const Control& control) {
  const QString name = Text(control.AccessibleName());
  return name == QString::fromStdString(control.Name()) ? QString() : name;
}

// The name of a group of radio buttons, read as the label of each of them:
// a screen reader says it as the focus enters the group.
class GroupLabelAccessible final : public QAccessibleInterface {
 public:
  GroupLabelAccessible(QWidget* radio, const RadioButton& control)
      : radio_(radio), control_(control) {}

  bool isValid() const override { return !radio_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return radio_.isNull() ? nullptr : radio_->windowHandle(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return radio_.isNull() || radio_->parentWidget() == nullptr
               ? nullptr
               : QAccessible::queryAccessibleInterface(radio_->parentWidget());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text which) const override {
    return which == QAccessible::Name ? Text(control_.GroupName()) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;  // the name of a group, not a text on the screen
    state.readOnly = true;
    return state;
  }

 private:
  QPointer<QWidget> radio_;
  const RadioButton& control_;
};

class ControlAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  ControlAccessible(QWidget* widget, Control& control)
      : QAccessibleWidget(widget, RoleOf(control)), control_(control) {}
  ~ControlAccessible() override {
    if (groupLabel_ != 0 && QAccessible::accessibleInterface(groupLabel_) != nullptr) {
      QAccessible::deleteAccessibleInterface(groupLabel_);
    }
  }
  ControlAccessible(const ControlAccessible&) = delete;
  ControlAccessible& operator=(const ControlAccessible&) = delete;

  // A radio button of a named group is labelled by the group's name alone;
  // the group box around it, if any, is its frame and says nothing more.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    if (control_.Kind() != ControlKind::RadioButton) {
      return QAccessibleWidget::relations(match);
    }
    const auto& radio = static_cast<const RadioButton&>(control_);
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
    if (radio.GroupName().empty() || !(match & QAccessible::Label) || !Offered(control_)) {
      return related;
    }
    if (groupLabel_ == 0) {
      groupLabel_ = QAccessible::registerAccessibleInterface(
          new GroupLabelAccessible(qobject_cast<QWidget*>(object()), radio));
    }
    related.append({QAccessible::accessibleInterface(groupLabel_), QAccessible::Label});
    return related;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // A bar that is not offered has no value to read or set either.
    if (type == QAccessible::ValueInterface && IsBar(control_) && Offered(control_) &&
        QuietBar() != &control_) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text which) const override {
    if (!Offered(control_)) {
      return {};
    }
    switch (which) {
      case QAccessible::Name:
        return Name();
      case QAccessible::Description:
        return Description();
      case QAccessible::Value:
        // A value panel's value is already part of its name, so it is not given here as well.
        return IsBar(control_) ? ShownValue(control_) : QString();
      default:
        return QAccessibleWidget::text(which);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Qt knows nothing of the model's rule for what is offered: a covered widget can still be
    // visible and focusable to Qt, so these flags are overridden.
    if (!Offered(control_)) {
      state.invisible = true;
      state.focusable = false;
      state.focused = false;
    }
    if (control_.Kind() == ControlKind::RadioButton) {
      // The model, not Qt, keeps a radio button exclusive; Qt would read
      // one that is not auto-exclusive as a check box.
      state.checkable = true;
      state.checked = static_cast<const RadioButton&>(control_).Checked();
    }
    if (control_.Kind() == ControlKind::CheckBox) {
      state.checkable = true;
      state.checked = static_cast<const CheckBox&>(control_).Checked();
    }
    return state;
  }

  // This list is also the gate for doAction: what is not named here cannot be carried out.
  QStringList actionNames() const override {
    if (!Offered(control_)) {
      return {};
    }
    QStringList names;
    if (IsBar(control_)) {
      names << increaseAction() << decreaseAction();
    } else if (control_.Kind() == ControlKind::CheckBox) {
      names << toggleAction();
    } else if (Pressable()) {
      names << pressAction();
    }
    if (CanHoldFocus(control_)) {
      names << setFocusAction();
    }
    return names;
  }

  void doAction(const QString& name) override {
    // The list is built afresh, so a request that comes after the control was hidden or covered
    // does nothing.
    if (!actionNames().contains(name)) {
      return;
    }
    // The list has already matched the name to the kind of control, so the branches need no check
    // of their own, and Bar() is valid in the next one.
    if (name == pressAction() || name == toggleAction()) {
      control_.UserClick();
    } else if (name == increaseAction() || name == decreaseAction()) {
      UserStepAccessibleNumber(Bar(), name == increaseAction());
    } else if (name == setFocusAction() && TakesFocus(control_)) {
      // The model moves the focus; the host moves Qt's after it.
      if (Window* window = const_cast<Window*>(WindowOf(control_))) {
        window->SetFocus(&control_);
      }
    }
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  QVariant currentValue() const override { return AccessibleNumber(Bar()); }
  void setCurrentValue(const QVariant& value) override {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok) {  // only an offered bar gives its value interface at all
      UserSetAccessibleNumber(Bar(), number);
    }
  }
  QVariant maximumValue() const override { return AccessibleMaximum(Bar()); }
  QVariant minimumValue() const override { return AccessibleMinimum(Bar()); }
  QVariant minimumStepSize() const override { return AccessibleStep(Bar()); }

 private:
  static QAccessible::Role RoleOf(const Control& control) {
    switch (control.Kind()) {
      case ControlKind::PushButton:
      case ControlKind::BitmapButton:
        return QAccessible::Button;
      case ControlKind::HorizontalScrollBar:
      case ControlKind::VerticalScrollBar:
        return QAccessible::Slider;
      case ControlKind::RadioButton:
        return QAccessible::RadioButton;
      case ControlKind::CheckBox:
        return QAccessible::CheckBox;
      case ControlKind::GroupBox:
        return QAccessible::Grouping;
      case ControlKind::Panel:
        if (control.AnnouncesChanges()) {
          return QAccessible::Notification;
        }
        if (control.OnClick) {
          return QAccessible::Button;
        }
        return control.Children().empty() || !control.Caption().empty() ? QAccessible::StaticText
                                                                        : QAccessible::Pane;
      default:
        return QAccessible::StaticText;
    }
  }

  bool Pressable() const {
    switch (control_.Kind()) {
      case ControlKind::PushButton:
      case ControlKind::BitmapButton:
      case ControlKind::RadioButton:
        return true;
      case ControlKind::Panel:
        return static_cast<bool>(control_.OnClick);
      default:
        return false;
    }
  }

  QString Name() const {
    if (control_.AnnouncesChanges()) {
      const QStringList lines = Lines(control_);
      return NameAndValue(OwnName(control_), lines.isEmpty() ? QString() : lines.front());
    }
    if (control_.Kind() == ControlKind::Label) {
      return CaptionText(control_);
    }
    if (control_.Kind() == ControlKind::GroupBox && HoldsNamedChoices(control_)) {
      return {};  // its name is its choices' group name, said once with them
    }
    if (control_.Kind() == ControlKind::Panel) {
      // A value panel says its value with its name; a plain one its text.
      if (control_.AccessibleValue()) {
        return NameAndValue(OwnName(control_), ShownValue(control_));
      }
      const QString own = OwnName(control_);
      return own.isEmpty() ? CaptionText(control_) : own;
    }
    const QString name = OwnName(control_);
    return name.isEmpty() ? CaptionText(control_) : name;
  }

  QString Description() const {
    if (control_.AnnouncesChanges()) {
      QStringList lines = Lines(control_);
      // The first line is already in the name. The check is needed because removeFirst must not be
      // called on an empty list.
      if (!lines.isEmpty()) {
        lines.removeFirst();
      }
      return lines.join(' ');
    }
    // A slider's number comes with the text the window shows, unit and all.
    return IsBar(control_) ? ShownValue(control_) : QString();
  }

  // An unchecked cast, so the control must be a scroll bar. interface_cast and actionNames see to
  // that by offering values and steps for bars alone.
  ScrollBar& Bar() const { return static_cast<ScrollBar&>(control_); }

  Control& control_;
  mutable QAccessible::Id groupLabel_ = 0;
};

// A part of the client area that has no widget of its own (a drawing, the
// announcements' status bar and text): it lives as long as the client
// widget, lies inside it, has no child unless it says so, takes no text and
// is read only.
class ClientPartAccessible : public QAccessibleInterface {
 public:
  explicit ClientPartAccessible(QWidget* client) : client_(client) {}

  bool isValid() const override { return !client_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return client_.isNull() ? nullptr : client_->windowHandle(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return client_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(client_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }

 protected:
  // Null once the client widget is gone.
  QWidget* Client() const { return client_.data(); }

 private:
  QPointer<QWidget> client_;
};

// A drawing on the window's surface, read as an image.
class FigureAccessible final : public ClientPartAccessible {
 public:
  FigureAccessible(QWidget* client, const Window& window, std::size_t index)
      : ClientPartAccessible(client), window_(window), index_(index) {}

  QString text(QAccessible::Text which) const override {
    const Figure figure = Described();
    if (!figure.shown) {
      return {};
    }
    switch (which) {
      case QAccessible::Name:
        return QString::fromStdString(figure.name);
      case QAccessible::Description:
        return QString::fromStdString(figure.description);
      default:
        return {};
    }
  }

  QRect rect() const override {
    const Figure figure = Described();
    if (Client() == nullptr) {
      return {};
    }
    return {Client()->mapToGlobal(QPoint(figure.left, figure.top)),
            QSize(figure.width, figure.height)};
  }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QAccessible::State state() const override {
    QAccessible::State state = ClientPartAccessible::state();
    state.invisible = !Described().shown;
    return state;
  }

 private:
  Figure Described() const {
    if (!window_.DescribeFigures) {
      return {};
    }
    const std::vector<Figure> figures = window_.DescribeFigures();
    // The list may have become shorter since the interface was made; a missing entry reads as a
    // default Figure.
    return index_ < figures.size() ? figures[index_] : Figure{};
  }

  const Window& window_;
  std::size_t index_;
};

// What the window has to say (Window::Announce), kept per client area.
std::unordered_map<const QObject*, QString>& SpokenTexts() {
  static std::unordered_map<const QObject*, QString> texts;
  return texts;
}

// The window's last announcement, read as a notification. It stands in a
// status bar of its own, so that a screen reader says its text alone,
// without a role name. Either interface holds the other's id.
class SpokenTextAccessible final : public ClientPartAccessible {
 public:
  explicit SpokenTextAccessible(QWidget* client) : ClientPartAccessible(client) {}
  void SetStatusBar(QAccessible::Id id) { statusBar_ = id; }

  QAccessibleInterface* parent() const override {
    return QAccessible::accessibleInterface(statusBar_);
  }
  QString text(QAccessible::Text which) const override {
    if (which != QAccessible::Name || Client() == nullptr) {
      return {};
    }
    const auto found = SpokenTexts().find(Client());
    return found != SpokenTexts().end() ? found->second : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }

 private:
  QAccessible::Id statusBar_ = 0;
};

class SpokenStatusBarAccessible final : public ClientPartAccessible {
 public:
  SpokenStatusBarAccessible(QWidget* client, QAccessible::Id text)
      : ClientPartAccessible(client), text_(text) {}

  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::accessibleInterface(text_) : nullptr;
  }
  int childCount() const override { return 1; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == QAccessible::accessibleInterface(text_) ? 0 : -1;
  }
  QString text(QAccessible::Text) const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::StatusBar; }

 private:
  QAccessible::Id text_;
};

// The window reads as a frame, or inside the frame that holds the menu bar
// as its client area; its drawings and the status bar of its announcements
// follow its widgets as children.
class WindowAccessible final : public QAccessibleWidget {
 public:
  WindowAccessible(QWidget* widget, const Window& window)
      : QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client) {
    const std::size_t count = window.DescribeFigures ? window.DescribeFigures().size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
      figureIds_.push_back(
          QAccessible::registerAccessibleInterface(new FigureAccessible(widget, window, i)));
    }
    auto* spoken = new SpokenTextAccessible(widget);
    spokenId_ = QAccessible::registerAccessibleInterface(spoken);
    const QAccessible::Id bar =
        QAccessible::registerAccessibleInterface(new SpokenStatusBarAccessible(widget, spokenId_));
    spoken->SetStatusBar(bar);
    figureIds_.push_back(bar);
    Spoken()[widget] = spokenId_;
  }
  ~WindowAccessible() override {
    if (Spoken().count(object()) != 0 && Spoken()[object()] == spokenId_) {
      Spoken().erase(object());
    }
    if (QAccessible::accessibleInterface(spokenId_) != nullptr) {
      QAccessible::deleteAccessibleInterface(spokenId_);
    }
    for (const QAccessible::Id id : figureIds_) {
      if (QAccessible::accessibleInterface(id) != nullptr) {
        QAccessible::deleteAccessibleInterface(id);
      }
    }
  }

  // The notification of each client area's announcements.
  static std::unordered_map<const QObject*, QAccessible::Id>& Spoken() {
    static std::unordered_map<const QObject*, QAccessible::Id> spoken;
    return spoken;
  }
  WindowAccessible(const WindowAccessible&) = delete;
  WindowAccessible& operator=(const WindowAccessible&) = delete;

  int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(figureIds_.size());
  }
  // With 12 widgets and 3 figures, indexes 0 to 11 are widgets, 12 to 14 figures, and 15 gives
  // null.
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) {
      return QAccessibleWidget::child(index);
    }
    const auto figure = static_cast<std::size_t>(index - widgets);
    return figure < figureIds_.size() ? QAccessible::accessibleInterface(figureIds_[figure])
                                      : nullptr;
  }
  // Must stay the inverse of child. Figures are looked for here because the base class searches
  // among widgets.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < figureIds_.size(); ++i) {
      if (QAccessible::accessibleInterface(figureIds_[i]) == child) {
        return QAccessibleWidget::childCount() + static_cast<int>(i);
      }
    }
    return QAccessibleWidget::indexOfChild(child);
  }

 private:
  std::vector<QAccessible::Id> figureIds_;  // the status bar last
  QAccessible::Id spokenId_ = 0;
};

constexpr const char* kInformationDialog = "klangvirkeInformationDialog";

QAccessibleInterface* BackEndFactory(const QString&, QObject* object) {
  if (object->property(kInformationDialog).toBool()) {
    if (auto* dialog = qobject_cast<QWidget*>(object)) {
      return new QAccessibleWidget(dialog, QAccessible::Dialog);
    }
  }
  if (auto* frame = dynamic_cast<QtWindowFrame*>(object)) {
    return new QAccessibleWidget(frame, QAccessible::Window);  // read as a frame
  }
  Control* control = ControlOf(object);
  auto* widget = qobject_cast<QWidget*>(object);
  if (control == nullptr || widget == nullptr) {
    return nullptr;
  }
  switch (control->Kind()) {
    case ControlKind::Window:
      return new WindowAccessible(widget, static_cast<const Window&>(*control));
    case ControlKind::Edit:  // Qt's line edit, with its text interface
    case ControlKind::Timer:
      return nullptr;
    default:
      return new ControlAccessible(widget, *control);
  }
}

void Notify(QWidget& widget, QAccessible::Event event) {
  QAccessibleEvent changed(&widget, event);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace

QuietFocusedValue::QuietFocusedValue(const Control& bar) {
  const Window* window = WindowOf(bar);
  quiet_ = IsBar(bar) && window != nullptr && window->Focused() == &bar;
  if (quiet_) {
    QuietBar() = &bar;
  }
}

QuietFocusedValue::~QuietFocusedValue() {
  if (quiet_) {
    QuietBar() = nullptr;
  }
}

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    // Qt asks the factory installed last first. Installed after the QApplication exists, this one
    // comes before Qt's own for widgets.
    QAccessible::installFactory(BackEndFactory);
    return true;
  }();
  (void)installed;
}

void MarkAsInformationDialog(QWidget& dialog) {
  dialog.setProperty(kInformationDialog, true);
}

void AttachAccessible(QWidget& widget, Control& control) {
  Attached()[&widget] = &control;
  // The signal comes when the widget part is already gone, so the pointer serves as a key and is
  // not followed. Without the erase, a new widget at the same address would find the old control.
  QObject::connect(&widget, &QObject::destroyed, [object = &widget] { Attached().erase(object); });
}

void SyncAccessible(const Control& control, QWidget& widget) {
  switch (control.Kind()) {
    case ControlKind::Window: {
      // Its name, if it has one of its own, else its title; the frame that
      // holds the menu bar takes it too.
      const QString name = Text(control.AccessibleName());
      if (widget.accessibleName() != name) {
        widget.setAccessibleName(name);
      }
      if (QWidget* top = widget.window(); top != &widget && top->accessibleName() != name) {
        top->setAccessibleName(name);
      }
      return;
    }
    case ControlKind::Edit: {
      // Qt's own interface reads the widget's accessible name. An edit's
      // name comes from labels that hold internal names while it is hidden.
      const bool named = control.Shown();
      const QString name = named ? Text(control.AccessibleName()) : QString();
      if (widget.accessibleName() != name) {
        widget.setAccessibleName(name);
      }
      return;
    }
    default:
      break;
  }
  if (!QAccessible::isActive()) {
    return;
  }
  if (IsBar(control)) {
    // The bar a user moves says its shown value through the window's
    // announcement instead: a screen reader would read the bare number.
    const Window* window = WindowOf(control);
    if (window != nullptr && window->Focused() == &control) {
      return;
    }
    QAccessibleValueChangeEvent changed(&widget,
                                        AccessibleNumber(static_cast<const ScrollBar&>(control)));
    QAccessible::updateAccessibility(&changed);
    Notify(widget, QAccessible::DescriptionChanged);
  } else {
    Notify(widget, QAccessible::NameChanged);
  }
}

void Speak(QWidget& client, const QString& text) {
  SpokenTexts()[&client] = text;
  if (!QAccessible::isActive()) {
    return;
  }
  // Asking for the client area's interface makes its notification too.
  QAccessible::queryAccessibleInterface(&client);
  const auto found = WindowAccessible::Spoken().find(&client);
  if (found == WindowAccessible::Spoken().end()) {
    return;
  }
  if (QAccessibleInterface* spoken = QAccessible::accessibleInterface(found->second)) {
    QAccessibleEvent named(spoken, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    // A notification that shows is read out.
    QAccessibleEvent shown(spoken, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
}

void Announce(const Control& control, QWidget& widget) {
  // An interface that is not offered returns no text, so there would be nothing to read out.
  if (!Offered(control)) {
    return;
  }
  Notify(widget, QAccessible::NameChanged);
  Notify(widget, QAccessible::DescriptionChanged);
  // A notification that shows is read out.
  Notify(widget, QAccessible::ObjectShow);
}

}  // namespace klangvirke::platform
