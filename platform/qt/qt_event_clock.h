// The event clock of the Qt back end: one QTimer for each of the window's
// timers. Enabling a timer or changing its interval (re)starts it, disabling
// it stops it. Qt's timers tick only between handlers, and a timer that fell
// due while a handler blocked ticks once afterwards; a modal message box's
// own event loop keeps them ticking.
#pragma once

#include <QObject>
#include <QTimer>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"
#include "platform/window.h"

namespace klangvirke::platform {

class QtEventClock final : public QObject, public ControlObserver {
 public:
  // Runs every timer of the window; needs a QCoreApplication.
  explicit QtEventClock(Window& window);
  ~QtEventClock() override;

  void Changed(Control& control, Property what) override;

  // Holds every timer while a sound plays: no tick arrives between Pause
  // and Resume, and the enabled timers start again at Resume.
  void Pause();
  void Resume();

  // The QTimer that runs timer; none for a control of another window.
  const QTimer* QTimerOf(const Timer& timer) const;

 private:
  void Restart(const Timer& timer);

  std::unordered_map<const Timer*, QTimer*> timers_;
  std::vector<Timer*> observed_;
  bool paused_ = false;
};

}  // namespace klangvirke::platform
