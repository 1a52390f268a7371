// Reading fontconfig's configuration and filling Qt's font database (the
// list of the system's faces) take several milliseconds, paid by the first
// text measured. A QtFontWarmUp does both on a thread of its own: the
// configuration while Qt connects to the display, the database while the
// main thread builds the window, whose first steps (the controls, the
// widgets, the connection to the accessibility bus) need no font yet.
#pragma once

#include <future>
#include <thread>

namespace klangvirke::platform {

class QtFontWarmUp {
 public:
  // Create before the application; fontconfig needs none.
  QtFontWarmUp();
  // Waits for the thread.
  ~QtFontWarmUp();
  QtFontWarmUp(const QtFontWarmUp&) = delete;
  QtFontWarmUp& operator=(const QtFontWarmUp&) = delete;

  // Call once the application exists: Qt's font database is its platform
  // plugin's, so it is filled only from then on.
  void ApplicationReady();

 private:
  std::promise<bool> applicationReady_;
  bool told_ = false;
  std::jthread filler_;
};

}  // namespace klangvirke::platform
