// What a user's action leaves that shows only in a drawing or across many
// controls, said once for a screen reader (platform::Window::Announce): a
// new curve, a preset's or example's levels, the sample rate, the model.
#pragma once

#include "platform/controls.h"

namespace klangvirke {

class TForm1;

// "Volumenkurve nr 2: trapez, ..." / "Vibratodæmpning nr 3: ...": the
// drawing's own name.
void SayEnvelopeCurve(TForm1& form);
void SayDampingCurve(TForm1& form);
// "Klaver: partialtoner 1; 0,5; ...": the levels the panels show, said
// when the preset's sequence has played.
void SayPresetLevels(TForm1& form, const platform::PushButton& preset);
// "Eksempel 1: tone 1 702,0 Hz, vibratodybde 1,4 Hz, vibratofrekvens 7 Hz",
// said when the example has played.
void SayExampleSettings(TForm1& form, const platform::PushButton& example);
// "Samplerate 44100".
void SaySampleRate(TForm1& form);
// "Udvidet model" or "Simpel model", the model now shown.
void SayModel(TForm1& form);

}  // namespace klangvirke
