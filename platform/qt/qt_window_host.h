// Shows a platform::Window with Qt widgets: one widget per control (timers
// excepted), parented like the controls and stacked in their creation order
// with the labels beneath the other controls of their parent (also when
// the widgets of hidden controls are made after the first paint). The host is
// the observer of every control but the timers and brings just the changed
// widget up to date; the user's actions go to the controls through the
// model's User... operations, the keys through QtKeyFilter, with Tab along
// the model's Tab chain. Every widget carries its control's accessible name
// and shown value (qt_accessible.h). It attaches the surface to the window,
// and the window's client area shows it beneath the controls. A menu bar, if
// the program wants one, stands in a frame above the client area. The
// window's face is the application font, for the menus and dialogs too.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/qt/qt_client_area.h"
#include "platform/qt/qt_key_filter.h"
#include "platform/qt/qt_mouse_filter.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_frame.h"
#include "platform/window.h"

namespace klangvirke::platform {

class QtWindowHost final : public QObject, public ControlObserver {
 public:
  // When the widgets are made: all at once, or those of the controls that
  // show first and the rest once the window has been painted, so that the
  // window shows sooner (a hidden control that comes out before gets its
  // widget then).
  enum class WidgetCreation { AllAtOnce, ShownFirst };

  // Needs a QApplication; window and surface must outlive the host.
  QtWindowHost(Window& window, QtSurface& surface,
               WidgetCreation creation = WidgetCreation::AllAtOnce);
  ~QtWindowHost() override;

  // Shows the window centred on its screen.
  void Show();

  // The window's client area: the top-level widget, or with a menu bar the
  // frame's child beneath it.
  QWidget& ClientArea() { return *client_; }
  // The top-level widget: the client area, or the frame with the menu bar.
  QWidget& TopLevel() { return frame_ ? static_cast<QWidget&>(*frame_) : *client_; }
  // Puts a menu bar above the client area (once, before Show): the window
  // grows by the menu bar's height, the client area keeps its size.
  QMenuBar& AddMenuBar();
  // The widget that shows control; none for a timer, nor for a control
  // whose widget is still to be made.
  QWidget* WidgetOf(const Control& control) const;

  void Changed(Control& control, Property what) override;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void UseWindowFaceEverywhere();
  static bool HasWidget(const Control& control);
  QWidget* AddWidget(Control& control);
  void AddShownWidgets();
  void AddRemainingWidgets();
  void StackInPlace(const Control& control, QWidget& widget);
  void Register(Control& control, QWidget& widget);
  void StackLabelsBeneath();
  void PlaceTextMarks();
  void ShowFocusFrames();
  void FollowModelFocus();
  void FollowUserFocus(QWidget* widget);
  void MoveFocusAlongTabChain(bool forward);
  // The accessible name and value of every control that reads them from
  // changed's caption or value.
  void UpdateAccessibleReaders(const Control& changed, Property what);
  void AnnounceSoon(const Control& announcing);
  void SpeakSoon();
  void SpeakPending();
  void CountChange();
  void FitShownLabels();
  void FollowEditVisibility(const Control& edit, QWidget& widget);

  Window& window_;
  QtSurface& surface_;
  QtMouseFilter mouse_;
  QtKeyFilter keys_{[this](bool forward) { MoveFocusAlongTabChain(forward); }};
  std::unique_ptr<QtClientArea> client_;
  std::unique_ptr<QtWindowFrame> frame_;
  std::unordered_map<const Control*, QWidget*> widgets_;
  // The controls that read each control's caption (Control::CaptionsRead),
  // in the window's order; found again after an accessible change.
  std::unordered_map<const Control*, std::vector<const Control*>> captionReaders_;
  std::size_t captionReadersOf_ = 0;  // controls in the window when found; 0: not found
  std::unordered_map<const QWidget*, Control*> controls_;
  std::unordered_set<const Control*> pendingAnnouncements_;
  QStringList pendingSpeech_;
  // Changes of the model since the last announcement; past kManyChanges,
  // what is to be said waits until the model has been still for
  // kStillBeforeSpeech ms.
  int changesSinceSpeech_ = 0;
  static constexpr int kManyChanges = 40;
  static constexpr int kStillBeforeSpeech = 1500;
  QTimer speechTimer_;
  QElapsedTimer lastChange_;
  // Since the oldest text waiting; it waits no longer than kLongestWait ms.
  QElapsedTimer pendingSince_;
  static constexpr int kLongestWait = 10000;
  bool movingFocus_ = false;
  bool placingMarks_ = false;
  bool creatingLater_ = false;
  // Set once the constructor has made its widgets; one made after it is
  // stacked among its siblings as it comes.
  bool built_ = false;
  // Why Qt's focus follows the model's: Tab and Shift+Tab make Qt show the
  // focus frame and select a line edit's text.
  Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
};

}  // namespace klangvirke::platform
