// Synthesises one to four tones and plays them; returns when the sound has
// ended.
#pragma once

#include "engine/play_arguments.h"
#include "engine/tone_settings.h"
#include "platform/message_box.h"
#include "platform/sound_service.h"

namespace klangvirke {

// A frequency of tone 1 or 2 above 0.6 times the sample rate is refused with
// a message and nothing is played. What kept the sound from being heard is
// returned (the sound service's LastProblem), for the window to tell.
platform::SoundProblem PlayTones(const ToneSettings& settings, const PlayToneArgs& args,
                                 platform::MessageBox& messages, platform::SoundService& sound);

}  // namespace klangvirke
