// The real window on the headless back end: messages are recorded, sounds
// are kept and hold the virtual clock while they play, drawing goes to a
// recording surface, and time passes only when the script waits.
#pragma once

#include "platform/headless/blocking_sound_service.h"
#include "platform/headless/keyboard.h"
#include "platform/headless/recording_message_box.h"
#include "platform/headless/recording_surface.h"
#include "platform/headless/virtual_clock.h"
#include "platform/texts.h"
#include "window/form1.h"

namespace klangvirke::script {

class ScriptedWindow {
 public:
  // Creates the window, attaches the back end and runs the create event.
  // The window speaks the language of texts.
  explicit ScriptedWindow(const platform::Texts& texts = platform::SourceTexts());
  ScriptedWindow(const ScriptedWindow&) = delete;
  ScriptedWindow& operator=(const ScriptedWindow&) = delete;

  TForm1& Form() { return form_; }
  platform::Window& Window() { return form_.Form1; }
  platform::RecordingMessageBox& Messages() { return messages_; }
  platform::BlockingSoundService& Sounds() { return sound_; }
  platform::RecordingSurface& Surface() { return surface_; }
  platform::VirtualClock& Clock() { return clock_; }
  platform::Keyboard& Keys() { return keyboard_; }

  // The control of that name, the window itself included; null if none.
  platform::Control* Find(const std::string& name);

 private:
  platform::RecordingMessageBox messages_;
  // Holds the clock, once there is one, while a sound lasts.
  platform::BlockingSoundService sound_;
  TForm1 form_;
  platform::VirtualClock clock_;
  // As large as the client area of the window as composed, which the
  // start-up layout only makes smaller.
  platform::RecordingSurface surface_;
  platform::Keyboard keyboard_;
};

}  // namespace klangvirke::script
