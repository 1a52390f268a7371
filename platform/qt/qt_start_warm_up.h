// Work Qt does at the start that the window's first steps need not wait
// for, done on a thread of its own: fontconfig reads its configuration
// (while Qt connects to the display), Qt fills its font database (the list
// of the system's faces, paid by the first text measured) while the main
// thread builds the window. With one processor to run on, a thread would
// only take turns with the main thread, and Qt does the same work itself
// when it first needs it.
#pragma once

#include <future>
#include <thread>

namespace klangvirke::platform {

class QtStartWarmUp {
 public:
  // Create before the application; fontconfig needs none. With onThread
  // false, nothing is done ahead.
  explicit QtStartWarmUp(bool onThread);
  // Waits for the thread.
  ~QtStartWarmUp();
  QtStartWarmUp(const QtStartWarmUp&) = delete;
  QtStartWarmUp& operator=(const QtStartWarmUp&) = delete;

  // Call once the application exists: the font database is its platform
  // plugin's.
  void ApplicationReady();
  // Waits for the thread; call before the application goes, whose font
  // database the thread uses.
  void Finish();

 private:
  std::promise<bool> applicationReady_;
  bool told_ = false;
  std::jthread worker_;
};

}  // namespace klangvirke::platform
