// The help panel's topics: a heading and up to three lines each, exactly as
// the panel shows them in Danish (double and trailing spaces included); the
// panel looks each text up in the program's language under the context
// kHelpTextContext.
#include "help/help_topics.h"

#include "platform/texts.h"

namespace klangvirke {

// Builds the table of help texts once, on the first call, and finds an entry in it by topic
// number. Callers get references and pointers into that one table, never copies, and since it is
// const and lives until the program's static objects are destroyed, those stay valid as long as
// the program runs normally. HelpPanel::FillLines asks FindHelpTopic for the entry, then passes
// its heading and lines one by one to Translate, so the Danish wording is also what each
// translation is looked up by.
const std::vector<HelpTopicText>& HelpTopics() {
  // As a local static, the table is built when control first gets here, so code that runs before
  // main can call this too, and C++ guarantees that only one thread builds it. Order carries no
  // meaning, because lookup goes by number; the number must be unique, since a second entry with
  // the same one would never be found. Headings are not unique: kTopicEnvelope and
  // kTopicEnvelopeCurve share theirs. A changed letter or blank in a text changes what Translate
  // is asked for, and identical lines, such as the second of kTopicSawtooth and kTopicSquare, ask
  // for the same translation. FillLines drops a fourth line.
  static const std::vector<HelpTopicText> topics = {
      {kTopicProgram,
       KLANGVIRKE_TEXT("HelpTopics", "KLANGVIRKE:"),
       {KLANGVIRKE_TEXT(
            "HelpTopics",
            "På denne tonegenerator kan du regule en tones FREKVENS, tonens OVERTONESAMMENSÆTNING, "
            "tones INDHYLDNING"),
        KLANGVIRKE_TEXT("HelpTopics",
                        "(forløb over tid) og sammensætningen af tonens VIBRATO. Tryk på knappen "
                        "LYD for at høre "
                        "tonen, og på knappen   f(x)= "),
        KLANGVIRKE_TEXT("HelpTopics",
                        "for at se og høre formler og grafer. DU SKAL LYTTE MED HØRETELEFONER, "
                        "HVIS DU SKAL KUNNE "
                        "HØRE NOGET.")}},
      {kTopicSound,
       KLANGVIRKE_TEXT("HelpTopics", "LYD:"),
       {KLANGVIRKE_TEXT(
            "HelpTopics",
            "Du kan regulere længden af tonen på scrollbar´en, eller ved at klikke på tallet, der "
            "viser antallet af millisekunder. "),
        KLANGVIRKE_TEXT("HelpTopics", "Tryk på knappen LYD for at høre tonen.")}},
      {kTopicFrequency,
       KLANGVIRKE_TEXT("HelpTopics", "FREKVENS - ANTAL TONER - FORSINKELSE:"),
       {KLANGVIRKE_TEXT(
            "HelpTopics",
            "Frekvensen angiver hvor mange svingninger vi har pr sekund. Frekvensen fast lægger "
            "tonehøjden - altså hvor \"lys\" tonen er. Du har"),
        KLANGVIRKE_TEXT(
            "HelpTopics",
            " mulighed for at afspille flere toner. Hvis du vælger flere toner afspilles de som "
            "udgangspunkt samtidig, men du vælge at forsinke"),
        KLANGVIRKE_TEXT("HelpTopics", "tonerne i forhold til hinanden.")}},
      {kTopicSampleRate,
       KLANGVIRKE_TEXT("HelpTopics", "SAMPLERATE:"),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "Når du arbejder med digitaliseret lyd angiver samplerate det antal gange "
                        "i sekundet der "
                        "måles på lyden. Jo højere samplerate, "),
        KLANGVIRKE_TEXT("HelpTopics",
                        "jo bedre er gengivelsen. Her bliver tonen bedre hvis det er en sammensat "
                        "lyd med vibrato "
                        "mm, mens en enkel sinustone får mere "),
        KLANGVIRKE_TEXT("HelpTopics", "hvislen ved en højere samplerate.")}},
      {kTopicPartials,
       KLANGVIRKE_TEXT("HelpTopics", "OVERTONER / PARTIALTONER:"),
       {KLANGVIRKE_TEXT(
            "HelpTopics",
            "Overtonerne eller partialtonerne angiver hvordan en tone er sammensat ikke bare af en "
            "enkelt frekvens, men samtidig af sving-"),
        KLANGVIRKE_TEXT(
            "HelpTopics",
            "ninger med den dobbelte, den tredobbelte og den firdobbelte frekvens. En af de store "
            "forskelle på forskellige instrumenter er,"),
        KLANGVIRKE_TEXT("HelpTopics",
                        "at deres partialtone-forhold er forskellige. Hvis du trykker på knappen "
                        "SKIFT TIL UDVIDET "
                        "MODEL kan du se svingningens kurveform.")}},
      {kTopicExtendedModel,
       KLANGVIRKE_TEXT("HelpTopics", "OVERTONER - den udvidede model:"),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "Her får du mulighed for at vælge både en sinus-del og en cosinus-del af "
                        "hver tone. For at "
                        "forstå hvad det betyder kan du prøve"),
        KLANGVIRKE_TEXT("HelpTopics",
                        "at trykke på knappen SINUS-TONE yderst til højre. Nu er formen en "
                        "sinus-bølge. Hvad sker "
                        "der hvis du nu skruer op for cosinus-"),
        KLANGVIRKE_TEXT("HelpTopics",
                        "delen af 1. partialtone. Hvad sker der med grafen?. Hvad sker der hvis "
                        "det kun er de to "
                        "2. partialtoner der er forskellige fra 0?")}},
      {kTopicEnvelope,
       KLANGVIRKE_TEXT("HelpTopics", "INDHYLDNING:"),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "Her kan du regulere hvordan tonens volumen udvikler sig over tid. "
                        "Default-indstillingen "
                        "er at volumen "),
        KLANGVIRKE_TEXT(
            "HelpTopics",
            "er konstant fra start til slut. Tryk på knappen SKIFT VOL-FORLØB for at få andre "
            "muligheder.")}},
      {kTopicVibrato,
       KLANGVIRKE_TEXT("HelpTopics", "VIBRATO:"),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "Vibrato kan hurtigt blive en meget \"vild\" effekt. Start med små værdier "
                        "af vibratodybde "
                        "(hvor meget frekvensen svinger) og"),
        KLANGVIRKE_TEXT("HelpTopics",
                        "vibratofrekvens (hvor mange gange i sekundet frekvensen vibrerer). Med "
                        "indhyldninger kan "
                        "man dæmpe frekvensen. Prøv dig frem."),
        KLANGVIRKE_TEXT("HelpTopics",
                        "Lyt til Eksempel 1, der er \"traditionel vibrato\" og Eksempel 2 "
                        "(frekvens-modulation) "
                        "der er en synth-effekt")}},
      {kTopicToneFrequency,
       KLANGVIRKE_TEXT("HelpTopics", "FREKVENS - ANTAL TONER - FORSINKELSE:"),
       {KLANGVIRKE_TEXT(
            "HelpTopics",
            "Når du vælger flere toner er der en forudindstillet frekvens til hver tone, der kan "
            "ændres enten på scroll-bar´en eller ved at klikke på"),
        KLANGVIRKE_TEXT("HelpTopics",
                        "feltet, der viser antal Hz. I feltet START-TID angives hvornår tonen skal "
                        "starte senere "
                        "end den første tone. Prøv fx at vælge fire toner, "),
        KLANGVIRKE_TEXT("HelpTopics",
                        "og sæt starttid til 1000, 2000, og 3000. Sæt tonens længde til 5000ms ... "
                        "og til 800ms. "
                        "Kan du ændre akkorden til en mol7-akkord?.")}},
      {kTopicSineTone,
       KLANGVIRKE_TEXT("HelpTopics", "SINUSTONEN:"),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "En sinus-tone er en tone uden andre partialtoner end den første. Dvs at "
                        "tonenkun består "
                        "af grundfrekvensen og ikke nogen"),
        KLANGVIRKE_TEXT("HelpTopics",
                        "overtoner. Prøv at skifte til UDVIDET MODEL og skru op for cosinus-delen "
                        "af den første "
                        "partialtone. Grafen vil ændre sig "),
        KLANGVIRKE_TEXT("HelpTopics", "men man vil ikke kunne høre forskel på tonen.")}},
      {kTopicTrumpet,
       KLANGVIRKE_TEXT("HelpTopics", "TROMPET:"),
       {KLANGVIRKE_TEXT(
           "HelpTopics",
           "Trompeten har en ret overtonerig lyd. Du kan godt lægge lidt vibrato på. ")}},
      {kTopicClarinet,
       KLANGVIRKE_TEXT("HelpTopics", "KLARINET"),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "Bemærk klarinettens specielle overtoneforhold. Alle de lige partialtoner "
                        "er næsten helt "
                        "væk. Klarinetten kan lige som de"),
        KLANGVIRKE_TEXT("HelpTopics",
                        "andre blæseinstrumenter og lige som strygeinstrumenterne have lidt "
                        "vibrato, og måske en "
                        "FADE ind-FADE UD indhyldning (nr 2).")}},
      {kTopicFlute,
       KLANGVIRKE_TEXT("HelpTopics", "FLØJTE:"),
       {KLANGVIRKE_TEXT(
            "HelpTopics",
            "Fløjten har først og fremmest de to første partialtoner representeret. Fløjten skal "
            "typisk have "),
        KLANGVIRKE_TEXT(
            "HelpTopics",
            " en frekvens på 500-700 Hz og gerne en let vibrato fx(vibratodybde:=0.5 Hz og "
            "vibratofrekvens=5Hz)"),
        KLANGVIRKE_TEXT("HelpTopics", "for at lyde som en fløjte. ")}},
      {kTopicViolin,
       KLANGVIRKE_TEXT("HelpTopics", "VIOLIN:"),
       {KLANGVIRKE_TEXT(
            "HelpTopics",
            "For at det skal lyde som en violin skal du fx. have: frekvens = 700-1600 Hz   "
            "vibratodybde = 0.5-1.5 Hz vibratofrekvens 5-10 Hz. "),
        KLANGVIRKE_TEXT("HelpTopics",
                        "For violinen er typisk at den første partialtone ikke er den kraftigste. "
                        "Prøv at skrue "
                        "endnu mere ned for grundtonen (evt fjerne "),
        KLANGVIRKE_TEXT(
            "HelpTopics",
            "den helt) ... vi hører den stadig som en tone på samme frekvens! Prøv forskellige "
            "indhyldninger. ")}},
      {kTopicPiano,
       KLANGVIRKE_TEXT("HelpTopics", "KLAVER:"),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "Klaver er ikke et ret let instrument at efterligne. Det hjælper hvis du "
                        "sikrer dig at der "
                        "ikke er vibrato på og at du derefter"),
        KLANGVIRKE_TEXT("HelpTopics", "vælger den rigtige indhyldning. Hvad mon det er for en?")}},
      {kTopicSawtooth,
       KLANGVIRKE_TEXT("HelpTopics", "SAVTAK-FORM:"),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "SAVTAK-FORM refererer lige som TREKANT-FORM og FIRKANTFORM til "
                        "svingningens grafiske form "
                        "snarere end lyden."),
        KLANGVIRKE_TEXT("HelpTopics",
                        "I de gamle Synthezisere byggede man lydene op bl. ved at vælge mellem "
                        "hvilken af disse "
                        "tre grundtyper man ville"),
        KLANGVIRKE_TEXT("HelpTopics", "arbejde ud fra. ")}},
      {kTopicTriangle,
       KLANGVIRKE_TEXT("HelpTopics", "TREKANTSSTONE:"),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "TREKANT-FORM refererer lige som SAVTAK-FORM og FIRKANTS-FORM til "
                        "svingningens grafiske "
                        "form snarere end lyden."),
        KLANGVIRKE_TEXT("HelpTopics",
                        "I trekants-formen er nogle af partialtoneværdierne negative. Fx er den 3. "
                        "sinus-partialkoificient -.11. Prøv at erstatte den med "),
        KLANGVIRKE_TEXT("HelpTopics",
                        "0.11 og gør det samme med de andre negative koificienter. Hvad sker der "
                        "med kurveformen? "
                        "Med lyden?")}},
      {kTopicSquare,
       KLANGVIRKE_TEXT("HelpTopics", "FIRKANTS-FORME:"),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "FIRKANTS-FORM refererer lige som TREKANT-FORM og SAVTAK-FORM til "
                        "svingningens grafiske "
                        "form snarere end lyden."),
        KLANGVIRKE_TEXT("HelpTopics",
                        "I de gamle Synthezisere byggede man lydene op bl. ved at vælge mellem "
                        "hvilken af disse "
                        "tre grundtyper man ville"),
        KLANGVIRKE_TEXT(
            "HelpTopics",
            "arbejde ud fra. FIRKANTS-FORMEN har en skarp lyd, der ikke ligger så fjernt fra en "
            "klarinet (hvorfor?).")}},
      {kTopicEnvelopeCurve,
       KLANGVIRKE_TEXT("HelpTopics", "INDHYLDNING:"),
       {KLANGVIRKE_TEXT(
            "HelpTopics",
            "Indhyldningskurven er ofte meger karakteristisk for en tone. Samtidig giver mange "
            "instrumenter mulighed"),
        KLANGVIRKE_TEXT("HelpTopics",
                        "for at forme tonen på mange forskellige måder. Prøv dig frem.")}},
      {kTopicExample1,
       KLANGVIRKE_TEXT("HelpTopics", "Eksempel 1:"),
       {KLANGVIRKE_TEXT(
            "HelpTopics",
            "Dette er en traditionel vibrato. Prøv at eksperimenter med hvor lidt du skal ændre på "
            "vibrato-frekvensen eller vibrato-dybden før"),
        KLANGVIRKE_TEXT("HelpTopics",
                        "forløbet bliver helt ustabilt. Prøv også at eksperimenter med "
                        "VIBRATO-INDHYLDNINGEN. Når "
                        "grafen er tæt på en er der fuld vibrato, mens... "),
        KLANGVIRKE_TEXT("HelpTopics", "vibratoen næsten forsvinder når grafen er tæt på 0.")}},
      {kTopicExample2,
       KLANGVIRKE_TEXT("HelpTopics", "Eksempel 2:"),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "Vibrato-effekten giver let meget kaotisk forløb og dermed lyde der er ret "
                        "anstrengene at "
                        "høre på. Der opstår imidlertid nogle meget"),
        KLANGVIRKE_TEXT(
            "HelpTopics",
            "spændende lyde hvis modulationsfrekvensen er fx det det samme som eller det halve af "
            "tonens frekvens. Prøv dig frem. Du kan også"),
        KLANGVIRKE_TEXT(
            "HelpTopics",
            "prøve at lytte til eksempel 2 og derefter sætte tonens frekvens til 0 Hz og klikke på "
            "LYD. Det er vibrato UDEN tone!")}},
      {kTopicTutorial,
       KLANGVIRKE_TEXT("HelpTopics", "SAMMENHÆNG MELLEM KURVEFORM, FORSKRIFT OG LYD."),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "Her kan du se og høre nogle af de valg vi står i. Ved hver valgtype er "
                        "der en ledsagende "
                        "lyd og et eksempel på kurvens grafiske form. "),
        KLANGVIRKE_TEXT("HelpTopics",
                        "Start med at vælge mellem en sinustone og en sammensat tone.")}},
      {kTopicTutorialSine,
       KLANGVIRKE_TEXT("HelpTopics", "SINUSTONE eller SAMMENSAT."),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "Her kan du se og høre nogle af de valg vi står i. Ved hver valgtype er "
                        "der en ledsagende "
                        "lyd og et eksempel på kurvens  "),
        KLANGVIRKE_TEXT("HelpTopics",
                        "grafiske form. Start med at vælge mellem en sinustone og en sammensat "
                        "tone. Sinustonen "
                        "klinger mere \"kønsløst\" og har"),
        KLANGVIRKE_TEXT("HelpTopics",
                        "en almindelig sinussvingning som graf, men den sammensattetone er "
                        "fyldigere og en mere "
                        "sammensat graf.")}},
      {kTopicTutorialEnvelope,
       KLANGVIRKE_TEXT("HelpTopics", "INDHYLDNING AF VOLUMEN (eng. Envelope)."),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "Man kan vælge mange forskellige indhyldninger. Den vi har valgt her er en "
                        "klassisk med "
                        "FADE IND i starten og  "),
        KLANGVIRKE_TEXT("HelpTopics",
                        "FADE OUT i slutningen. Indhyldningsfunktionen en den linie der angiver "
                        "omridset og den "
                        "har her er form der"),
        KLANGVIRKE_TEXT("HelpTopics", "kan beskrives ved:  /¯¯¯\\")}},
      {kTopicTutorialVibrato,
       KLANGVIRKE_TEXT("HelpTopics", "VIBRATO (frekvensen svinger)"),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "Ved vibrato veksler vi mellem at frekvensen er lidt højere (det viser sig "
                        "ved at kurven "
                        "er presset mere sammen i x-aksens retning) "),
        KLANGVIRKE_TEXT(
            "HelpTopics",
            "og at frekvensen er lidt lavere (det viser sig ved at kurven er udstrakt i x-aksens "
            "retning). På grafen kan vi også se at vibrato-"),
        KLANGVIRKE_TEXT(
            "HelpTopics",
            "effekten let kan \"løbe løbsk\". Bemærk hvordan kurven ændrer form i slutningen.")}},
      {kTopicTutorialDamping,
       KLANGVIRKE_TEXT("HelpTopics",
                       "VIBRATO-DÆMPNING (frekvensen svinger men ikke så meget i start og slut)"),
       {KLANGVIRKE_TEXT("HelpTopics",
                        "Den typiske dæmpning er af formen   /¯¯¯\\   hvor vibratoen \"glider "
                        "ind\" i starten og "
                        "\"glider ud\" i slutningen (hvor den kan  "),
        KLANGVIRKE_TEXT("HelpTopics",
                        "være ret voldsom). På grafen ses det som om kurven i midten stadig har "
                        "vibratoens vekslen "
                        "mellem sammenpressede og den "),
        KLANGVIRKE_TEXT("HelpTopics",
                        "udstrakte svingning, mens svingningerne i yderkanten minder om "
                        "svingningen uden vibrato.  "
                        " ")}},
  };
  // The caller gets the static object itself, so each call after the first costs no copying of
  // strings. The const reference matters: adding or removing an entry at run time could move the
  // elements and leave pointers handed out by FindHelpTopic dangling.
  return topics;
}

// Walks the table from the front and returns the address of the first entry whose number matches.
// The caller does not own the entry and must not delete it; it may keep the pointer, as the table
// never changes once built. The result must be tested before use, because a topic can be open and
// have a valid slot in the panel and still have no text here. Whether a topic is open plays no
// part in this lookup: ShowTopic settles that before it calls FillLines.
const HelpTopicText* FindHelpTopic(HelpTopic topic) {
  // The loop variable has to be a reference. With a copy, the address returned below would point
  // to a local object that is gone when the function returns. A linear scan is enough here, since
  // the table is short and is searched once for each topic put on the panel.
  for (const HelpTopicText& text : HelpTopics()) {
    // Only the number identifies a topic. The heading would not do, as kTopicFrequency and
    // kTopicToneFrequency have the same one but different lines.
    if (text.number == topic) {
      // The entry may have fewer than three lines, so a caller has to go by the size of its lines.
      // For kTopicTrumpet there is one: FillLines puts the heading in LHelp1 and the line in
      // LHelp2, while LHelp3 and LHelp4 stay blank from the clearing before, and SayTopic skips
      // them.
      return &text;
    }
  }
  // A missing text is an ordinary result, not an error. By the time FillLines sees the null it has
  // blanked the labels, hidden plHelp0 and recorded the number as LastTopic, so it returns with an
  // empty panel and announces nothing. The badge plHelp0 depends on this as well: it is shown
  // after the null test, so without an entry for kTopicProgram it would stay hidden even for that
  // topic.
  return nullptr;
}

}  // namespace klangvirke
