#include "platform/qt/qt_font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

namespace klangvirke::platform {

// fontconfig may be initialised from any thread, and Qt's own call finds it
// done; every function of QFontDatabase may be called from any thread, and
// the main thread's font look-ups wait for the first one to fill it.
QtFontWarmUp::QtFontWarmUp()
    : filler_([ready = applicationReady_.get_future()]() mutable {
        FcInit();
        if (ready.get()) {
          (void)QFontDatabase::families();
        }
      }) {}

QtFontWarmUp::~QtFontWarmUp() {
  if (!told_) {
    applicationReady_.set_value(false);
  }
}

void QtFontWarmUp::ApplicationReady() {
  if (!told_) {
    told_ = true;
    applicationReady_.set_value(true);
  }
}

}  // namespace klangvirke::platform
