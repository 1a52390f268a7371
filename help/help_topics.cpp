// The help panel's topics: a heading and up to three lines each, exactly as
// the panel shows them (double and trailing spaces included).
#include "help/help_topics.h"

#include "help/help_topic_numbers.h"

namespace klangvirke {

const std::vector<HelpTopicText>& HelpTopics() {
  static const std::vector<HelpTopicText> topics = {
      {kTopicProgram,
       "KLANGVIRKE:",
       {"På denne tonegenerator kan du regule en tones FREKVENS, tonens OVERTONESAMMENSÆTNING, "
        "tones INDHYLDNING",
        "(forløb over tid) og sammensætningen af tonens VIBRATO. Tryk på knappen LYD for at høre "
        "tonen, og på knappen   f(x)= ",
        "for at se og høre formler og grafer. DU SKAL LYTTE MED HØRETELEFONER, HVIS DU SKAL KUNNE "
        "HØRE NOGET."}},
      {kTopicSound,
       "LYD:",
       {"Du kan regulere længden af tonen på scrollbar´en, eller ved at klikke på tallet, der "
        "viser antallet af millisekunder. ",
        "Tryk på knappen LYD for at høre tonen."}},
      {kTopicFrequency,
       "FREKVENS - ANTAL TONER - FORSINKELSE:",
       {"Frekvensen angiver hvor mange svingninger vi har pr sekund. Frekvensen fast lægger "
        "tonehøjden - altså hvor \"lys\" tonen er. Du har",
        " mulighed for at afspille flere toner. Hvis du vælger flere toner afspilles de som "
        "udgangspunkt samtidig, men du vælge at forsinke",
        "tonerne i forhold til hinanden."}},
      {kTopicSampleRate,
       "SAMPLERATE:",
       {"Når du arbejder med digitaliseret lyd angiver samplerate det antal gange i sekundet der "
        "måles på lyden. Jo højere samplerate, ",
        "jo bedre er gengivelsen. Her bliver tonen bedre hvis det er en sammensat lyd med vibrato "
        "mm, mens en enkel sinustone får mere ",
        "hvislen ved en højere samplerate."}},
      {kTopicPartials,
       "OVERTONER / PARTIALTONER:",
       {"Overtonerne eller partialtonerne angiver hvordan en tone er sammensat ikke bare af en "
        "enkelt frekvens, men samtidig af sving-",
        "ninger med den dobbelte, den tredobbelte og den firdobbelte frekvens. En af de store "
        "forskelle på forskellige instrumenter er,",
        "at deres partialtone-forhold er forskellige. Hvis du trykker på knappen SKIFT TIL UDVIDET "
        "MODEL kan du se svingningens kurveform."}},
      {kTopicExtendedModel,
       "OVERTONER - den udvidede model:",
       {"Her får du mulighed for at vælge både en sinus-del og en cosinus-del af hver tone. For at "
        "forstå hvad det betyder kan du prøve",
        "at trykke på knappen SINUS-TONE yderst til højre. Nu er formen en sinus-bølge. Hvad sker "
        "der hvis du nu skruer op for cosinus-",
        "delen af 1. partialtone. Hvad sker der med grafen?. Hvad sker der hvis det kun er de to "
        "2. partialtoner der er forskellige fra 0?"}},
      {kTopicEnvelope,
       "INDHYLDNING:",
       {"Her kan du regulere hvordan tonens volumen udvikler sig over tid. Default-indstillingen "
        "er at volumen ",
        "er konstant fra start til slut. Tryk på knappen SKIFT VOL-FORLØB for at få andre "
        "muligheder."}},
      {kTopicVibrato,
       "VIBRATO:",
       {"Vibrato kan hurtigt blive en meget \"vild\" effekt. Start med små værdier af vibratodybde "
        "(hvor meget frekvensen svinger) og",
        "vibratofrekvens (hvor mange gange i sekundet frekvensen vibrerer). Med indhyldninger kan "
        "man dæmpe frekvensen. Prøv dig frem.",
        "Lyt til Eksempel 1, der er \"traditionel vibrato\" og Eksempel 2 (frekvens-modulation) "
        "der er en synth-effekt"}},
      {kTopicToneFrequency,
       "FREKVENS - ANTAL TONER - FORSINKELSE:",
       {"Når du vælger flere toner er der en forudindstillet frekvens til hver tone, der kan "
        "ændres enten på scroll-bar´en eller ved at klikke på",
        "feltet, der viser antal Hz. I feltet START-TID angives hvornår tonen skal starte senere "
        "end den første tone. Prøv fx at vælge fire toner, ",
        "og sæt starttid til 1000, 2000, og 3000. Sæt tonens længde til 5000ms ... og til 800ms. "
        "Kan du ændre akkorden til en mol7-akkord?."}},
      {kTopicSineTone,
       "SINUSTONEN:",
       {"En sinus-tone er en tone uden andre partialtoner end den første. Dvs at tonenkun består "
        "af grundfrekvensen og ikke nogen",
        "overtoner. Prøv at skifte til UDVIDET MODEL og skru op for cosinus-delen af den første "
        "partialtone. Grafen vil ændre sig ",
        "men man vil ikke kunne høre forskel på tonen."}},
      {kTopicTrumpet,
       "TROMPET:",
       {"Trompeten har en ret overtonerig lyd. Du kan godt lægge lidt vibrato på. "}},
      {kTopicClarinet,
       "KLARINET",
       {"Bemærk klarinettens specielle overtoneforhold. Alle de lige partialtoner er næsten helt "
        "væk. Klarinetten kan lige som de",
        "andre blæseinstrumenter og lige som strygeinstrumenterne have lidt vibrato, og måske en "
        "FADE ind-FADE UD indhyldning (nr 2)."}},
      {kTopicFlute,
       "FLØJTE:",
       {"Fløjten har først og fremmest de to første partialtoner representeret. Fløjten skal "
        "typisk have ",
        " en frekvens på 500-700 Hz og gerne en let vibrato fx(vibratodybde:=0.5 Hz og "
        "vibratofrekvens=5Hz)",
        "for at lyde som en fløjte. "}},
      {kTopicViolin,
       "VIOLIN:",
       {"For at det skal lyde som en violin skal du fx. have: frekvens = 700-1600 Hz   "
        "vibratodybde = 0.5-1.5 Hz vibratofrekvens 5-10 Hz. ",
        "For violinen er typisk at den første partialtone ikke er den kraftigste. Prøv at skrue "
        "endnu mere ned for grundtonen (evt fjerne ",
        "den helt) ... vi hører den stadig som en tone på samme frekvens! Prøv forskellige "
        "indhyldninger. "}},
      {kTopicPiano,
       "KLAVER:",
       {"Klaver er ikke et ret let instrument at efterligne. Det hjælper hvis du sikrer dig at der "
        "ikke er vibrato på og at du derefter",
        "vælger den rigtige indhyldning. Hvad mon det er for en?"}},
      {kTopicSawtooth,
       "SAVTAK-FORM:",
       {"SAVTAK-FORM refererer lige som TREKANT-FORM og FIRKANTFORM til svingningens grafiske form "
        "snarere end lyden.",
        "I de gamle Synthezisere byggede man lydene op bl. ved at vælge mellem hvilken af disse "
        "tre grundtyper man ville",
        "arbejde ud fra. "}},
      {kTopicTriangle,
       "TREKANTSSTONE:",
       {"TREKANT-FORM refererer lige som SAVTAK-FORM og FIRKANTS-FORM til svingningens grafiske "
        "form snarere end lyden.",
        "I trekants-formen er nogle af partialtoneværdierne negative. Fx er den 3. "
        "sinus-partialkoificient -.11. Prøv at erstatte den med ",
        "0.11 og gør det samme med de andre negative koificienter. Hvad sker der med kurveformen? "
        "Med lyden?"}},
      {kTopicSquare,
       "FIRKANTS-FORME:",
       {"FIRKANTS-FORM refererer lige som TREKANT-FORM og SAVTAK-FORM til svingningens grafiske "
        "form snarere end lyden.",
        "I de gamle Synthezisere byggede man lydene op bl. ved at vælge mellem hvilken af disse "
        "tre grundtyper man ville",
        "arbejde ud fra. FIRKANTS-FORMEN har en skarp lyd, der ikke ligger så fjernt fra en "
        "klarinet (hvorfor?)."}},
      {kTopicEnvelopeCurve,
       "INDHYLDNING:",
       {"Indhyldningskurven er ofte meger karakteristisk for en tone. Samtidig giver mange "
        "instrumenter mulighed",
        "for at forme tonen på mange forskellige måder. Prøv dig frem."}},
      {kTopicExample1,
       "Eksempel 1:",
       {"Dette er en traditionel vibrato. Prøv at eksperimenter med hvor lidt du skal ændre på "
        "vibrato-frekvensen eller vibrato-dybden før",
        "forløbet bliver helt ustabilt. Prøv også at eksperimenter med VIBRATO-INDHYLDNINGEN. Når "
        "grafen er tæt på en er der fuld vibrato, mens... ",
        "vibratoen næsten forsvinder når grafen er tæt på 0."}},
      {kTopicExample2,
       "Eksempel 2:",
       {"Vibrato-effekten giver let meget kaotisk forløb og dermed lyde der er ret anstrengene at "
        "høre på. Der opstår imidlertid nogle meget",
        "spændende lyde hvis modulationsfrekvensen er fx det det samme som eller det halve af "
        "tonens frekvens. Prøv dig frem. Du kan også",
        "prøve at lytte til eksempel 2 og derefter sætte tonens frekvens til 0 Hz og klikke på "
        "LYD. Det er vibrato UDEN tone!"}},
      {kTopicTutorial,
       "SAMMENHÆNG MELLEM KURVEFORM, FORSKRIFT OG LYD.",
       {"Her kan du se og høre nogle af de valg vi står i. Ved hver valgtype er der en ledsagende "
        "lyd og et eksempel på kurvens grafiske form. ",
        "Start med at vælge mellem en sinustone og en sammensat tone."}},
      {kTopicTutorialSine,
       "SINUSTONE eller SAMMENSAT.",
       {"Her kan du se og høre nogle af de valg vi står i. Ved hver valgtype er der en ledsagende "
        "lyd og et eksempel på kurvens  ",
        "grafiske form. Start med at vælge mellem en sinustone og en sammensat tone. Sinustonen "
        "klinger mere \"kønsløst\" og har",
        "en almindelig sinussvingning som graf, men den sammensattetone er fyldigere og en mere "
        "sammensat graf."}},
      {kTopicTutorialEnvelope,
       "INDHYLDNING AF VOLUMEN (eng. Envelope).",
       {"Man kan vælge mange forskellige indhyldninger. Den vi har valgt her er en klassisk med "
        "FADE IND i starten og  ",
        "FADE OUT i slutningen. Indhyldningsfunktionen en den linie der angiver omridset og den "
        "har her er form der",
        "kan beskrives ved:  /¯¯¯\\"}},
      {kTopicTutorialVibrato,
       "VIBRATO (frekvensen svinger)",
       {"Ved vibrato veksler vi mellem at frekvensen er lidt højere (det viser sig ved at kurven "
        "er presset mere sammen i x-aksens retning) ",
        "og at frekvensen er lidt lavere (det viser sig ved at kurven er udstrakt i x-aksens "
        "retning). På grafen kan vi også se at vibrato-",
        "effekten let kan \"løbe løbsk\". Bemærk hvordan kurven ændrer form i slutningen."}},
      {kTopicTutorialDamping,
       "VIBRATO-DÆMPNING (frekvensen svinger men ikke så meget i start og slut)",
       {"Den typiske dæmpning er af formen   /¯¯¯\\   hvor vibratoen \"glider ind\" i starten og "
        "\"glider ud\" i slutningen (hvor den kan  ",
        "være ret voldsom). På grafen ses det som om kurven i midten stadig har vibratoens vekslen "
        "mellem sammenpressede og den ",
        "udstrakte svingning, mens svingningerne i yderkanten minder om svingningen uden vibrato.  "
        " "}},
  };
  return topics;
}

const HelpTopicText* FindHelpTopic(int number) {
  for (const HelpTopicText& topic : HelpTopics()) {
    if (topic.number == number) {
      return &topic;
    }
  }
  return nullptr;
}

}  // namespace klangvirke
