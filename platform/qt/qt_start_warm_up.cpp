#include "platform/qt/qt_start_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

namespace klangvirke::platform {

// fontconfig may be initialised from any thread, and Qt's own call finds it
// done. Every function of QFontDatabase may be called from any thread, and
// the main thread's font look-ups wait for the first one to fill it. The
// session bus is left to the main thread: without a bus, connecting starts a
// helper process, and a fork while this thread also works hung the start now
// and then.
QtStartWarmUp::QtStartWarmUp(bool onThread) {
  if (!onThread) {
    return;
  }
  worker_ = std::jthread([ready = applicationReady_.get_future()]() mutable {
    FcInit();
    if (ready.get()) {
      (void)QFontDatabase::families();
    }
  });
}

QtStartWarmUp::~QtStartWarmUp() {
  if (!told_) {
    applicationReady_.set_value(false);
  }
}

void QtStartWarmUp::Finish() {
  if (worker_.joinable()) {
    worker_.join();
  }
}

void QtStartWarmUp::ApplicationReady() {
  if (!told_) {
    told_ = true;
    applicationReady_.set_value(true);
  }
}

}  // namespace klangvirke::platform
