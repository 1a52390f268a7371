// Filling Qt's font database (fontconfig's list of the system's faces) takes
// several milliseconds, paid by the first text measured. A QtFontWarmUp
// fills it on a thread of its own while the main thread builds the window,
// whose first steps (the controls, the widgets, the connection to the
// accessibility bus) need no font yet.
#pragma once

#include <thread>

namespace klangvirke::platform {

class QtFontWarmUp {
 public:
  // Create after the application: the font database is its platform
  // plugin's. The thread is waited for when the object goes.
  QtFontWarmUp();
  QtFontWarmUp(const QtFontWarmUp&) = delete;
  QtFontWarmUp& operator=(const QtFontWarmUp&) = delete;

 private:
  std::jthread filler_;
};

}  // namespace klangvirke::platform
