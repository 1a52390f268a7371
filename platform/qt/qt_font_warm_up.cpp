#include "platform/qt/qt_font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

namespace klangvirke::platform {

// Every function of QFontDatabase may be called from any thread; the first
// call fills the database, and the main thread's font look-ups wait for it.
QtFontWarmUp::QtFontWarmUp() : filler_([] { (void)QFontDatabase::families(); }) {}

}  // namespace klangvirke::platform
