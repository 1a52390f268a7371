/*
 * Holds the constant table that pairs each template key with its Danish text. The source text has
 * two uses in main: it is the Danish entry as it stands, and it is what the translations are asked
 * for. The context given in each entry has to stay equal to kContext, under which main looks the
 * texts up.
 */
#include "tools/metadata/metadata_texts.h"

#include <array>

#include "platform/texts.h"

namespace klangvirke::metadata {

// The keywords carry their own semicolons, since FillTemplate puts a desktop text in unchanged.
std::span<const MetadataText> MetadataTexts() {
  // Static, because the returned span only points at the array and would dangle if it were an
  // ordinary local.
  static constexpr std::array kTexts = {
      MetadataText{"generic-name", KLANGVIRKE_TEXT("Metadata", "Toneværksted")},
      MetadataText{"comment",
                   KLANGVIRKE_TEXT("Metadata", "Se og hør, hvad en musikalsk tone består af")},
      MetadataText{"keywords", KLANGVIRKE_TEXT("Metadata",
                                               "lyd;tone;partialtoner;overtoner;indhyldning;"
                                               "vibrato;frekvens;musik;undervisning;")},
      MetadataText{"description-1",
                   KLANGVIRKE_TEXT("Metadata",
                                   "Klangvirke viser på dansk eller engelsk, hvad en musikalsk "
                                   "tone består af. Indstil en tones frekvens, styrken af dens "
                                   "første tolv partialtoner, dens indhyldning og dens vibrato, "
                                   "sæt op til fire toner sammen, og lyt til resultatet. En "
                                   "formelvisning viser, hvordan tonens formel vokser trin for "
                                   "trin, mens dens kurve glider på plads.")},
      MetadataText{"description-2",
                   KLANGVIRKE_TEXT("Metadata",
                                   "En lærer kan gemme en tone som en lektion og dele den ud, og "
                                   "klangvirke-wav skriver lyden af givne indstillinger til en "
                                   "WAVE-fil, til et arbejdsark eller til at høre igen.")},
      MetadataText{"lesson-type", KLANGVIRKE_TEXT("Metadata", "Klangvirke-lektion")},
  };
  return kTexts;
}

}  // namespace klangvirke::metadata
