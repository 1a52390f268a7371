// A small window built by hand for the Qt back end's tests, laid out like a
// corner of the real one: a sound group with a scroll bar and a label that
// overlaps it, a group of two radio buttons, a value panel lying over that
// group, an edit, a check box, a help button, a timer and a hidden group
// holding a button and a label, and a never-seen erase panel. The lower part of the client area is
// left free for drawing.
#pragma once

#include "platform/controls.h"
#include "platform/window.h"

namespace klangvirke::platform::testing {

struct SmallWindow {
  SmallWindow() {
    form.SetBounds(0, 0, 698, 617);
    form.SetCaption("Klangvirke");
    sound.SetBounds(16, 7, 210, 120);
    sound.SetCaption(" Lyd ");
    volume.SetBounds(74, 68, 81, 9);
    volume.SetRange(1, 100);
    volume.SetSteps(1, 10);
    volume.SetPosition(50);
    volumeLabel.SetLeft(70);
    volumeLabel.SetTop(64);
    volumeLabel.SetCaption("Volumen");
    tones.SetBounds(238, 8, 350, 120);
    tones.SetCaption("Frekvens og antal toner");
    oneTone.SetBounds(16, 20, 65, 17);
    oneTone.SetCaption("En tone");
    oneTone.SetChecked(true);
    twoTones.SetBounds(16, 44, 65, 17);
    twoTones.SetCaption("To toner");
    value.SetBounds(240, 100, 54, 17);
    value.SetCaption("440,0 Hz");
    entry.SetBounds(24, 300, 49, 21);
    entry.SetText("12");
    mute.SetBounds(495, 417, 89, 17);
    mute.SetCaption("Udelad lyden");
    help.SetBounds(174, 140, 25, 25);
    help.SetCaption("?");
    help.SetFont({.family = "MS Sans Serif", .height = 19, .bold = true, .color = kRed});
    ticker.SetInterval(5);
    hidden.SetBounds(40, 200, 140, 80);
    hidden.SetVisible(false);
    hiddenButton.SetBounds(8, 16, 80, 17);
    hiddenButton.SetCaption("Skjult");
    hiddenLabel.SetLeft(8);
    hiddenLabel.SetTop(40);
    hiddenLabel.SetCaption("Skjult tekst");
    erase.SetBounds(380, 500, 120, 40);
    erase.SetVisible(false);
  }

  Window form{"Form"};
  GroupBox sound{"Sound", &form};
  ScrollBar volume{"Volume", &sound, false};
  Label volumeLabel{"VolumeLabel", &sound};
  GroupBox tones{"Tones", &form};
  RadioButton oneTone{"OneTone", &tones};
  RadioButton twoTones{"TwoTones", &tones};
  Panel value{"Value", &form};
  Edit entry{"Entry", &form};
  CheckBox mute{"Mute", &form};
  BitmapButton help{"Help", &form};
  Timer ticker{"Ticker", &form};
  GroupBox hidden{"Hidden", &form};
  PushButton hiddenButton{"HiddenButton", &hidden};
  Label hiddenLabel{"HiddenLabel", &hidden};
  Panel erase{"Erase", &form};  // marks a rectangle of the surface to clear
};

}  // namespace klangvirke::platform::testing
