// The real window on the headless back end, started as the program starts
// it, for tests of whole behaviours.
#pragma once

#include <string>

#include "platform/headless/blocking_sound_service.h"
#include "platform/headless/recording_message_box.h"
#include "platform/headless/recording_surface.h"
#include "platform/headless/virtual_clock.h"
#include "window/form1.h"

namespace klangvirke::testing {

class HeadlessForm {
 public:
  explicit HeadlessForm(std::string decimalSeparator = ".",
                        const platform::Texts& texts = platform::SourceTexts())
      : form(FormServices{messages, sound, std::move(decimalSeparator), texts}),
        clock(form.Form1),
        surface(form.Form1.ClientWidth(), form.Form1.ClientHeight(), platform::kButtonFace) {
    sound.AttachClock(clock);
    form.Form1.AttachSurface(&surface);
    form.FormCreate();
  }

  platform::RecordingMessageBox messages;
  platform::BlockingSoundService sound;
  TForm1 form;
  platform::VirtualClock clock;
  platform::RecordingSurface surface;
};

}  // namespace klangvirke::testing
