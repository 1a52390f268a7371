/*
 * Builds the tool's help as one string from fixed text and a few parts that vary. KeyList lays out
 * the key names the headless keyboard reports, so that list follows the keyboard without a change
 * here. The paragraph on languages and the --language option go through the platform's layout
 * helpers, and the remaining lines are broken by hand, so a new action or option has to be written
 * in here as well.
 */
#include "tools/script/help_text.h"

#include <string_view>

#include "platform/headless/keyboard.h"
#include "platform/help_layout.h"

namespace klangvirke::script {
namespace {

// Reaches to the column where the descriptions of the actions begin, so the key names line up
// beneath "presses KEY, one of".
constexpr std::string_view kIndent = "                        ";
// The longest line KeyList makes by adding a word, indent included. A line of 70 characters takes
// a word of 3, as 70 + 1 + 3 is 74, but a word of 4 starts a new line.
constexpr std::size_t kWidth = 74;

// The key names wrapped onto indented lines.
std::string KeyList() {
  std::string text;
  std::string line(kIndent);
  // The added blank ends the last name; the loop takes a word only when it finds a blank after it
  // and would otherwise drop that name.
  const std::string names = platform::KeyNames() + " ";
  for (std::size_t from = 0, to = 0; (to = names.find(' ', from)) != std::string::npos;
       from = to + 1) {
    const std::string_view word = std::string_view(names).substr(from, to - from);
    // The first test keeps a word on a line that holds only the indent, however long the word is,
    // so no line of mere blanks is written ahead of it.
    if (line.size() > kIndent.size() && line.size() + 1 + word.size() > kWidth) {
      text += line + "\n";
      line = kIndent;
    }
    line += line.size() > kIndent.size() ? " " : "";
    line += word;
  }
  // The loop stores a line only when the next word does not fit, so the last one is still in line
  // and is added here.
  return text + line + "\n";
}

}  // namespace

// languages goes into the option's description as it is, so the caller passes a list ready to
// read. The exit statuses told at the end are those of kScriptDone, kFileProblem and kBadScript
// and must change together with them.
std::string HelpText(const std::string& languages) {
  // The first block is made a std::string because + cannot join two plain literals; from there on
  // each + appends to a string.
  return std::string(
             "Usage: klangvirke-script [OPTION]... [SCRIPT | -]\n"
             "Runs the Klangvirke window without showing it, acts as a user would by\n"
             "the script's lines, and writes what the dumps show as one JSON object a\n"
             "line. The script is read from SCRIPT, or from standard input when it is\n"
             "not given or is \"-\". One action a line; blank lines and lines whose\n"
             "first non-blank character is # are left out.\n"
             "\n") +
         platform::Wrapped(
             "The window speaks the language of the desktop (LANGUAGE, LC_ALL, "
             "LC_MESSAGES, LANG) as the program does, or the one --language "
             "names. Captions, messages and accessible names in the dumps are in "
             "that language.",
             "", 0) +
         "\n"
         "Actions:\n"
         "  click NAME            a left click on the control; nothing if it is\n"
         "                        hidden, disabled or where the mouse cannot reach\n"
         "                        it (covered or outside the window); it takes the\n"
         "                        focus if it can\n"
         "  hover NAME            the mouse moves over the control\n"
         "  scroll NAME POS       drags the scroll bar to POS; it stops at the bar's\n"
         "                        ends\n"
         "  type TEXT             types TEXT, the rest of the line with its spaces,\n"
         "                        into the focused edit\n"
         "  key KEY               presses KEY, one of\n" +
         KeyList() +
         "  wait MS               lets MS milliseconds pass; due timers tick\n"
         "  open FILE             opens the lesson FILE as \"Åbn lektion…\" does; a\n"
         "                        file that cannot be used is told in a message box\n"
         "  save FILE             saves the lesson as \"Gem lektion…\" does, after a\n"
         "                        preset's or example's sequence has run\n"
         "  dump NAME...          the named controls, one object each\n"
         "  dump focus            the control that has the keyboard focus\n"
         "  dump settings         the tone settings and the program state\n"
         "  dump messages         the message boxes shown since the last such dump\n"
         "  dump sounds DIR       writes the sounds played since the last such dump\n"
         "                        to DIR/sound-N.wav\n"
         "  dump drawing          the drawing operations since start-up\n"
         "  dump pixels L T W H   the colours of a rectangle of the drawing surface\n"
         "\n"
         "Options:\n"
         "  -h, --help            print this help and exit\n"
         "  --version             print the version and licence and exit\n" +
         platform::OptionLine("--language=LANGUAGE",
                              "speak LANGUAGE, one of " + languages +
                                  "; without it the desktop's language, as the program "
                                  "chooses it") +
         "  --                    every argument after it is the script's name\n"
         "\n"
         "A long option takes its value as --option=VALUE or --option VALUE, and may\n"
         "be cut short to any beginning that no other option has.\n"
         "\n"
         "Exit status: 0 when the whole script ran, 1 when the script could not be\n"
         "read (or is a directory), a sound not written or standard output not\n"
         "written, 2 for a bad line or bad use of the tool.\n";
}

}  // namespace klangvirke::script
