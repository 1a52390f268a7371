// The window's menu bar: "Filer" with the lessons, the sound and the end of
// the program, "Hjælp" with the keys and what the program is. Every entry
// has a mnemonic (Alt+F, Alt+H and the underlined letters), the file entries
// their shortcuts, and F10 opens the first menu. The menus and their
// shortcuts are locked exactly while the window's choices are: they follow
// the enabled state of a control of the choice lock's set.
#pragma once

#include <QMenuBar>
#include <QWidget>
#include <functional>

#include "platform/texts.h"

namespace klangvirke {

struct MenuCommands {
  std::function<void()> openLesson;        // "Åbn lektion…", Ctrl+O
  std::function<void()> saveLesson;        // "Gem lektion…", Ctrl+Shift+S
  std::function<void()> saveSound;         // "Gem lyd…", Ctrl+S
  std::function<void()> showSoundPicture;  // "Lydbillede", Ctrl+L
  std::function<void()> analyseSound;      // "Analysér en lyd…"
  std::function<void()> quit;              // "Afslut", Ctrl+Q
  std::function<void()> showKeys;          // "Tastatur"
  std::function<void()> showAbout;         // "Om Klangvirke"
};

// Fills menuBar, which stands in window. lockWitness is the widget of a
// control that the choice lock disables and nothing else does.
// The captions are in the language of texts.
void BuildMenuBar(QMenuBar& menuBar, QWidget& window, const MenuCommands& commands,
                  QWidget& lockWitness, const platform::Texts& texts = platform::SourceTexts());

}  // namespace klangvirke
