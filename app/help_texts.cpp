/*
 * Puts together the texts of the two help boxes from Danish source texts, which are looked up in
 * the given texts under one shared context. The Danish text is itself what the lookup goes by, so
 * changing a word here also means changing the entry a translation is filed under.
 */
#include "app/help_texts.h"

#include "klangvirke_version.h"

namespace klangvirke {
namespace {

// The boxes' texts are looked up under this context.
constexpr const char* kTextContext = "HelpBoxes";

}  // namespace

// The adjacent literals are joined into one string before the lookup, so the whole help is a
// single text to translate. Only the \n marks break lines in the box; where a literal ends in the
// code means nothing, but the space at its end is needed to keep two words apart. The keys are
// written out by hand and not read from the menus or controls, so a changed shortcut has to be
// changed here too.
std::string KeyboardHelpText(const platform::Texts& texts) {
  return texts.Translate(
      kTextContext,
      KLANGVIRKE_TEXT("HelpBoxes",
                      "Alle kontroller, der tager imod input, kan nås uden mus.\n"
                      "\n"
                      "Tab og Skift+Tab går gennem kontrollerne i læseorden: gruppe for gruppe "
                      "fra øverst til venstre, og inden i en gruppe linje for linje fra venstre "
                      "mod højre. Kun kontroller, der er vist og kan bruges, besøges. En gruppe "
                      "radioknapper (antal toner, hvert valg i formelvisningen) er ét stop, ved "
                      "den valgte knap; piletasterne flytter valget inden i gruppen.\n"
                      "\n"
                      "Mellemrum og Enter trykker på en knap eller et klikbart værdifelt (som "
                      "åbner indtastningen af en værdi). Mellemrum vælger en radioknap eller "
                      "afkrydsningsfeltet.\n"
                      "\n"
                      "På en skyder flytter piletasterne ét trin, Page Up og Page Down et større "
                      "trin, og Home og End går til skyderens ender.\n"
                      "\n"
                      "Indtastningen af en værdi åbner med teksten markeret, så det, der skrives, "
                      "erstatter den. Enter gemmer værdien, og Escape lukker indtastningen uden at "
                      "gemme noget.\n"
                      "\n"
                      "En tast gør det samme som det tilsvarende museklik, så en låst kontrol "
                      "tager heller ikke imod taster.\n"
                      "\n"
                      "Menuerne: F10 og Alt+F åbner menuen Filer, Alt+H menuen Hjælp; "
                      "piletasterne går mellem punkterne, Enter vælger, og Escape lukker menuen.\n"
                      "Ctrl+O: Åbn lektion\n"
                      "Ctrl+Skift+S: Gem lektion\n"
                      "Ctrl+S: Gem lyd\n"
                      "Ctrl+L: Lydbillede (piletasterne flytter markøren, Page Up og Page Down "
                      "går fra partialtone til partialtone)\n"
                      "Ctrl+Q: Afslut"));
}

// The name and version stand outside the translated text, so a new version number leaves the
// lookup as it was. The version is made a std::string first so that + joins text. A blank line
// then separates this heading from the description.
std::string AboutText(const platform::Texts& texts) {
  return "Klangvirke " + std::string(kVersion) + "\n\n" +
         texts.Translate(
             kTextContext,
             KLANGVIRKE_TEXT(
                 "HelpBoxes",
                 "Klangvirke viser på dansk og engelsk, hvad en musikalsk tone består af: "
                 "frekvens, "
                 "partialtoner, indhyldning og vibrato – og lader dig høre resultatet.\n"
                 "\n"
                 "Copyright © 2026 The Klangvirke developers\n"
                 "Klangvirke er fri software under GNU General Public License, version 3 "
                 "eller senere (GPL-3.0-or-later). Programmet leveres uden nogen garanti."));
}

}  // namespace klangvirke
