#include "platform/qt/qt_after_first_paint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <utility>

namespace klangvirke::platform {
namespace {

// Watches for the first paint and then goes; the work waits two turns of
// the event loop: one for the rest of the frame to be painted and flushed,
// one for what was queued while it was painted.
class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QWidget& widget, std::function<void()> work)
      : QObject(&widget), work_(std::move(work)) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        QTimer::singleShot(0, this, [this] {
          work_();
          deleteLater();
        });
      });
    }
    return false;
  }

 private:
  std::function<void()> work_;
  bool seen_ = false;
};

}  // namespace

void RunAfterFirstPaint(QWidget& widget, std::function<void()> work) {
  new FirstPaintWatch(widget, std::move(work));  // owned by widget
}

}  // namespace klangvirke::platform
