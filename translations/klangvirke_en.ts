<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="da">
<context>
    <name>Analysis</name>
    <message>
        <source>Optagelsen er stille: der er ingen tone at finde.</source>
        <translation>The recording is silent: there is no tone to find.</translation>
    </message>
    <message>
        <source>Tonen er for kort: den skal vare mindst en tiendedel sekund.</source>
        <translation>The tone is too short: it must last at least a tenth of a second.</translation>
    </message>
    <message>
        <source>Lyden er støj eller har for meget støj i sig: der er ingen tydelig tonehøjde.</source>
        <translation>The sound is noise, or has too much noise in it: it has no clear pitch.</translation>
    </message>
    <message>
        <source>Lyden er mere end én tone: der lyder to eller flere toner samtidig eller efter hinanden.</source>
        <translation>The sound is more than one note: two or more notes sound at once or one after the other.</translation>
    </message>
    <message>
        <source>Tonen ligger uden for 50 til 1760 Hz, som programmet kan spille.</source>
        <translation>The tone lies outside 50 to 1760 Hz, which the program can play.</translation>
    </message>
</context>
<context>
    <name>AnalysisDialog</name>
    <message>
        <source>Analysér en lyd</source>
        <translation>Analyse a sound</translation>
    </message>
    <message>
        <source>Åbn en optagelse af én tone (WAVE, FLAC, Ogg eller MP3), eller optag op til 5 sekunder fra mikrofonen.</source>
        <translation>Open a recording of one tone (WAVE, FLAC, Ogg or MP3), or record up to 5 seconds from the microphone.</translation>
    </message>
    <message>
        <source>Åbn &amp;optagelse…</source>
        <translation>&amp;Open recording…</translation>
    </message>
    <message>
        <source>O&amp;ptag 5 sekunder</source>
        <translation>&amp;Record 5 seconds</translation>
    </message>
    <message>
        <source>Lydniveau</source>
        <translation>Sound level</translation>
    </message>
    <message>
        <source>Optagelsens spektrum</source>
        <translation>The recording&apos;s spectrum</translation>
    </message>
    <message>
        <source>Modellens spektrum</source>
        <translation>The model&apos;s spectrum</translation>
    </message>
    <message>
        <source>Optagelsens spektrum til venstre, modellens spektrum til højre</source>
        <translation>The recording&apos;s spectrum on the left, the model&apos;s spectrum on the right</translation>
    </message>
    <message>
        <source>&amp;Brug som tone</source>
        <translation>&amp;Use as tone</translation>
    </message>
    <message>
        <source>vibrato med dybden %1 Hz, %2 gange i sekundet og dæmpning nr %3</source>
        <translation>vibrato of depth %1 Hz, %2 times a second and damping no. %3</translation>
    </message>
    <message>
        <source>ingen vibrato</source>
        <translation>no vibrato</translation>
    </message>
    <message>
        <source>Fundet: en tone på %1 Hz, %2 ms lang, med volumenkurve nr %3 og %4.</source>
        <translation>Found: a tone of %1 Hz, %2 ms long, with envelope curve no. %3 and %4.</translation>
    </message>
    <message>
        <source>Optagelsen kunne ikke læses: %1</source>
        <translation>The recording could not be read: %1</translation>
    </message>
    <message>
        <source>Åbn optagelse</source>
        <translation>Open recording</translation>
    </message>
    <message>
        <source>Lydfiler (*.wav *.flac *.ogg *.oga *.opus *.mp3)</source>
        <translation>Sound files (*.wav *.flac *.ogg *.oga *.opus *.mp3)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>%1 s tilbage</source>
        <translation>%1 s left</translation>
    </message>
    <message>
        <source>Der kunne ikke optages: %1</source>
        <translation>Nothing could be recorded: %1</translation>
    </message>
</context>
<context>
    <name>Drawings</name>
    <message>
        <source>Volumenkurve nr %1: %2</source>
        <translation>Envelope curve no. %1: %2</translation>
    </message>
    <message>
        <source>Tonens volumen fra tonens start (til venstre) til dens slutning (til højre): %1.</source>
        <translation>The tone&apos;s volume from its start (left) to its end (right): %1.</translation>
    </message>
    <message>
        <source>Vibratodæmpning nr %1: %2</source>
        <translation>Vibrato damping no. %1: %2</translation>
    </message>
    <message>
        <source>Vibratoens styrke fra tonens start (til venstre) til dens slutning (til højre): %1.</source>
        <translation>The vibrato&apos;s strength from the tone&apos;s start (left) to its end (right): %1.</translation>
    </message>
    <message>
        <source>Vibratodæmpning nr 0: ingen vibrato</source>
        <translation>Vibrato damping no. 0: no vibrato</translation>
    </message>
    <message>
        <source>Der er ingen vibrato, fordi vibratodybden eller vibratofrekvensen er 0.</source>
        <translation>There is no vibrato, because the vibrato depth or the vibrato rate is 0.</translation>
    </message>
    <message>
        <source>%1 og %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Svingningsgraf: to perioder af tonens svingning</source>
        <translation>Waveform graph: two periods of the tone&apos;s wave</translation>
    </message>
    <message>
        <source>Alle partialtoner er 0, så kurven er en vandret linje.</source>
        <translation>All partials are 0, so the curve is a flat line.</translation>
    </message>
    <message>
        <source>Kurven er summen af sinus- og cosinus-delene af partialtone %1.</source>
        <translation>The curve is the sum of the sine and cosine parts of these partials: %1.</translation>
    </message>
    <message>
        <source>Formelgraf: ingen kurve endnu</source>
        <translation>Formula graph: no curve yet</translation>
    </message>
    <message>
        <source>Vælg først mellem en sinustone og en sammensat tone.</source>
        <translation>First choose between a sine tone and a composite tone.</translation>
    </message>
    <message>
        <source>Formelgraf nr %1: %2</source>
        <translation>Formula graph no. %1: %2</translation>
    </message>
    <message>
        <source>konstant, fuld styrke hele tiden</source>
        <translation>constant, full strength all the time</translation>
    </message>
    <message>
        <source>trapez, stiger jævnt til fuld styrke, holder den og falder jævnt til sidst</source>
        <translation>trapezoid, rises evenly to full strength, holds it and falls evenly at the end</translation>
    </message>
    <message>
        <source>rund bue, stiger hurtigt, er størst midt i tonen og falder hurtigt til sidst</source>
        <translation>round arch, rises quickly, is strongest in the middle of the tone and falls quickly at the end</translation>
    </message>
    <message>
        <source>parabel, stiger til størst midt i tonen og falder igen</source>
        <translation>parabola, rises to its peak in the middle of the tone and falls again</translation>
    </message>
    <message>
        <source>trekant, stiger jævnt til størst midt i tonen og falder jævnt til 0</source>
        <translation>triangle, rises evenly to its peak in the middle of the tone and falls evenly to 0</translation>
    </message>
    <message>
        <source>aftagende, starter med fuld styrke og dør ud</source>
        <translation>decaying, starts at full strength and dies away</translation>
    </message>
    <message>
        <source>anslag, stiger hurtigt til fuld styrke, falder til 0,7, holder det og falder jævnt til 0</source>
        <translation>attack, rises quickly to full strength, falls to 0.7, holds it and falls evenly to 0</translation>
    </message>
    <message>
        <source>bue, der topper tidligt og dør ud</source>
        <translation>arch that peaks early and dies away</translation>
    </message>
    <message>
        <source>anslået streng, et hurtigt anslag, der klinger langsomt ud</source>
        <translation>plucked string, a quick attack that dies away slowly</translation>
    </message>
    <message>
        <source>anslået streng, et hurtigt anslag, der klinger hurtigere ud</source>
        <translation>plucked string, a quick attack that dies away faster</translation>
    </message>
    <message>
        <source>%1 med %2</source>
        <translation>%1 with %2</translation>
    </message>
    <message>
        <source>sammensat tone</source>
        <translation>composite tone</translation>
    </message>
    <message>
        <source>sinustone</source>
        <translation>sine tone</translation>
    </message>
    <message>
        <source>indhyldning</source>
        <translation>envelope</translation>
    </message>
    <message>
        <source>dæmpet vibrato</source>
        <translation>damped vibrato</translation>
    </message>
    <message>
        <source>vibrato</source>
        <translation>vibrato</translation>
    </message>
    <message>
        <source>Kurven er en sammensat svingning, der gentager samme form i hver periode</source>
        <translation>The curve is a composite oscillation that repeats the same shape in every period</translation>
    </message>
    <message>
        <source>Kurven er en sinusbølge, der svinger jævnt op og ned</source>
        <translation>The curve is a sine wave that swings evenly up and down</translation>
    </message>
    <message>
        <source>; udsvingene vokser fra 0, holder sig og aftager igen mod slutningen</source>
        <translation>; its swings grow from 0, hold and die away again towards the end</translation>
    </message>
    <message>
        <source>; udsvingene er lige store hele tiden</source>
        <translation>; its swings are equally large all the time</translation>
    </message>
    <message>
        <source>; bølgerne bliver skiftevis kortere og længere, mest midt i tiden, fordi vibratoens dybde dæmpes mod start og slutning</source>
        <translation>; its waves get shorter and longer by turns, most in the middle, because the vibrato depth is damped towards the start and the end</translation>
    </message>
    <message>
        <source>; bølgerne bliver skiftevis kortere og længere, fordi frekvensen svinger med vibratoen</source>
        <translation>; its waves get shorter and longer by turns, because the frequency swings with the vibrato</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>filen eller mappen findes ikke</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <source>du har ikke lov til det</source>
        <translation>you do not have permission</translation>
    </message>
    <message>
        <source>drevet kan kun læses, ikke skrives på</source>
        <translation>the drive is read-only</translation>
    </message>
    <message>
        <source>disken er fuld</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>din plads på disken er brugt op</source>
        <translation>your space on the disk is used up</translation>
    </message>
    <message>
        <source>det er en mappe, ikke en fil</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>en del af stien er ikke en mappe</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>navnet er for langt</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>stien har for mange symbolske links</source>
        <translation>the path has too many symbolic links</translation>
    </message>
    <message>
        <source>der skete en fejl på disken</source>
        <translation>an error happened on the disk</translation>
    </message>
    <message>
        <source>filen bliver for stor</source>
        <translation>the file grows too large</translation>
    </message>
    <message>
        <source>filen er i brug</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>ingen læser fra den</source>
        <translation>nothing reads from it</translation>
    </message>
    <message>
        <source>enheden findes ikke</source>
        <translation>the device does not exist</translation>
    </message>
    <message>
        <source>programmet har for mange filer åbne</source>
        <translation>the program has too many files open</translation>
    </message>
    <message>
        <source>systemet har for mange filer åbne</source>
        <translation>the system has too many files open</translation>
    </message>
    <message>
        <source>systemet meldte fejl %1 (%2)</source>
        <translation>the system reported error %1 (%2)</translation>
    </message>
    <message>
        <source>%1 kan ikke nås: %2</source>
        <translation>%1 cannot be reached: %2</translation>
    </message>
    <message>
        <source>det symbolske link %1 følges ikke: en anden bruger har lagt det i en fælles mappe, som alle må skrive i</source>
        <translation>the symbolic link %1 is not followed: another user put it in a shared folder that anyone may write to</translation>
    </message>
    <message>
        <source>du har ikke lov til at skrive i %1</source>
        <translation>you are not allowed to write in %1</translation>
    </message>
    <message>
        <source>%1 er en mappe, ikke en fil</source>
        <translation>%1 is a folder, not a file</translation>
    </message>
    <message>
        <source>der kan ikke laves en fil i mappen %1: %2</source>
        <translation>no file can be made in the folder %1: %2</translation>
    </message>
    <message>
        <source>%1 kan ikke erstattes: %2</source>
        <translation>%1 cannot be replaced: %2</translation>
    </message>
    <message>
        <source>%1 kan ikke skrives: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>frek</source>
        <translation>rate</translation>
    </message>
</context>
<context>
    <name>HelpBoxes</name>
    <message>
        <source>Alle kontroller, der tager imod input, kan nås uden mus.

Tab og Skift+Tab går gennem kontrollerne i læseorden: gruppe for gruppe fra øverst til venstre, og inden i en gruppe linje for linje fra venstre mod højre. Kun kontroller, der er vist og kan bruges, besøges. En gruppe radioknapper (antal toner, hvert valg i formelvisningen) er ét stop, ved den valgte knap; piletasterne flytter valget inden i gruppen.

Mellemrum og Enter trykker på en knap eller et klikbart værdifelt (som åbner indtastningen af en værdi). Mellemrum vælger en radioknap eller afkrydsningsfeltet.

På en skyder flytter piletasterne ét trin, Page Up og Page Down et større trin, og Home og End går til skyderens ender.

Indtastningen af en værdi åbner med teksten markeret, så det, der skrives, erstatter den. Enter gemmer værdien, og Escape lukker indtastningen uden at gemme noget.

En tast gør det samme som det tilsvarende museklik, så en låst kontrol tager heller ikke imod taster.

Menuerne: F10 og Alt+F åbner menuen Filer, Alt+H menuen Hjælp; piletasterne går mellem punkterne, Enter vælger, og Escape lukker menuen.
Ctrl+O: Åbn lektion
Ctrl+Skift+S: Gem lektion
Ctrl+S: Gem lyd
Ctrl+L: Lydbillede (piletasterne flytter markøren, Page Up og Page Down går fra partialtone til partialtone)
Ctrl+Q: Afslut</source>
        <translation>Every control that takes input can be reached without a mouse.

Tab and Shift+Tab go through the controls in reading order: group by group from the top left, and within a group line by line from left to right. Only controls that are shown and can be used are visited. A group of radio buttons (the number of tones, each choice of the formula screen) is one stop, at the chosen button; the arrow keys move the choice within the group.

Space and Enter press a button or a clickable value field (which opens the value entry). Space chooses a radio button or ticks the check box.

On a slider the arrow keys move one step, Page Up and Page Down a larger step, and Home and End go to the slider&apos;s ends.

The value entry opens with its text selected, so that what you type replaces it. Enter keeps the value, and Escape closes the entry without keeping anything.

A key does the same as the matching mouse click, so a locked control takes no keys either.

The menus: F10 and Alt+F open the File menu, Alt+H the Help menu; the arrow keys move between the entries, Enter chooses, and Escape closes the menu.
Ctrl+O: Open lesson
Ctrl+Shift+S: Save lesson
Ctrl+S: Save sound
Ctrl+L: Sound picture (the arrow keys move the cursor, Page Up and Page Down go from partial to partial)
Ctrl+Q: Quit</translation>
    </message>
    <message>
        <source>Klangvirke viser på dansk og engelsk, hvad en musikalsk tone består af: frekvens, partialtoner, indhyldning og vibrato – og lader dig høre resultatet.

Copyright © 2026 The Klangvirke developers
Klangvirke er fri software under GNU General Public License, version 3 eller senere (GPL-3.0-or-later). Programmet leveres uden nogen garanti.</source>
        <translation>Klangvirke shows, in Danish or English, what a musical tone is made of: frequency, partials, envelope and vibrato – and lets you hear the result.

Copyright © 2026 The Klangvirke developers
Klangvirke is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with no warranty.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>KLANGVIRKE:</source>
        <translation>KLANGVIRKE:</translation>
    </message>
    <message>
        <source>På denne tonegenerator kan du regule en tones FREKVENS, tonens OVERTONESAMMENSÆTNING, tones INDHYLDNING</source>
        <translation>With this tone generator you can set a tone&apos;s FREQUENCY, its mix of OVERTONES, its ENVELOPE</translation>
    </message>
    <message>
        <source>(forløb over tid) og sammensætningen af tonens VIBRATO. Tryk på knappen LYD for at høre tonen, og på knappen   f(x)= </source>
        <translation>(how it develops over time) and the make-up of its VIBRATO. Press the PLAY button to hear the tone, and the button   f(x)= </translation>
    </message>
    <message>
        <source>for at se og høre formler og grafer. DU SKAL LYTTE MED HØRETELEFONER, HVIS DU SKAL KUNNE HØRE NOGET.</source>
        <translation>to see and hear formulas and graphs. LISTEN WITH HEADPHONES, OR YOU MAY NOT HEAR MUCH AT ALL.</translation>
    </message>
    <message>
        <source>LYD:</source>
        <translation>SOUND:</translation>
    </message>
    <message>
        <source>Du kan regulere længden af tonen på scrollbar´en, eller ved at klikke på tallet, der viser antallet af millisekunder. </source>
        <translation>Set the length of the tone with the slider, or click the number that shows the milliseconds. </translation>
    </message>
    <message>
        <source>Tryk på knappen LYD for at høre tonen.</source>
        <translation>Press PLAY to hear the tone.</translation>
    </message>
    <message>
        <source>FREKVENS - ANTAL TONER - FORSINKELSE:</source>
        <translation>FREQUENCY - NUMBER OF TONES - DELAY:</translation>
    </message>
    <message>
        <source>Frekvensen angiver hvor mange svingninger vi har pr sekund. Frekvensen fast lægger tonehøjden - altså hvor &quot;lys&quot; tonen er. Du har</source>
        <translation>The frequency is the number of vibrations per second. It sets the pitch - how high the tone sounds. You can</translation>
    </message>
    <message>
        <source> mulighed for at afspille flere toner. Hvis du vælger flere toner afspilles de som udgangspunkt samtidig, men du vælge at forsinke</source>
        <translation>play several tones. If you choose more than one, they start together at first, but you can delay</translation>
    </message>
    <message>
        <source>tonerne i forhold til hinanden.</source>
        <translation>the tones relative to each other.</translation>
    </message>
    <message>
        <source>SAMPLERATE:</source>
        <translation>SAMPLE RATE:</translation>
    </message>
    <message>
        <source>Når du arbejder med digitaliseret lyd angiver samplerate det antal gange i sekundet der måles på lyden. Jo højere samplerate, </source>
        <translation>In digital sound the sample rate is the number of times per second the sound is measured. The higher the rate, </translation>
    </message>
    <message>
        <source>jo bedre er gengivelsen. Her bliver tonen bedre hvis det er en sammensat lyd med vibrato mm, mens en enkel sinustone får mere </source>
        <translation>the truer the sound. Here a composite tone with vibrato and the like gains from a higher rate, while a plain sine </translation>
    </message>
    <message>
        <source>hvislen ved en højere samplerate.</source>
        <translation>tone gets more hiss at a higher sample rate.</translation>
    </message>
    <message>
        <source>OVERTONER / PARTIALTONER:</source>
        <translation>OVERTONES / PARTIALS:</translation>
    </message>
    <message>
        <source>Overtonerne eller partialtonerne angiver hvordan en tone er sammensat ikke bare af en enkelt frekvens, men samtidig af sving-</source>
        <translation>The overtones, or partials, show how a tone is made not of one single frequency, but at the same time of vibra-</translation>
    </message>
    <message>
        <source>ninger med den dobbelte, den tredobbelte og den firdobbelte frekvens. En af de store forskelle på forskellige instrumenter er,</source>
        <translation>tions at two, three and four times that frequency. One of the great differences between instruments is</translation>
    </message>
    <message>
        <source>at deres partialtone-forhold er forskellige. Hvis du trykker på knappen SKIFT TIL UDVIDET MODEL kan du se svingningens kurveform.</source>
        <translation>how strong their partials are. Press SWITCH TO EXTENDED MODEL to see the shape of the wave.</translation>
    </message>
    <message>
        <source>OVERTONER - den udvidede model:</source>
        <translation>OVERTONES - the extended model:</translation>
    </message>
    <message>
        <source>Her får du mulighed for at vælge både en sinus-del og en cosinus-del af hver tone. For at forstå hvad det betyder kan du prøve</source>
        <translation>Here you can set both a sine part and a cosine part of each partial. To see what that means, try</translation>
    </message>
    <message>
        <source>at trykke på knappen SINUS-TONE yderst til højre. Nu er formen en sinus-bølge. Hvad sker der hvis du nu skruer op for cosinus-</source>
        <translation>pressing the SINE TONE button on the far right. Now the wave is a sine. What happens if you turn up the cosine</translation>
    </message>
    <message>
        <source>delen af 1. partialtone. Hvad sker der med grafen?. Hvad sker der hvis det kun er de to 2. partialtoner der er forskellige fra 0?</source>
        <translation>part of partial 1? What happens to the graph? And if only the two parts of partial 2 are not 0?</translation>
    </message>
    <message>
        <source>INDHYLDNING:</source>
        <translation>ENVELOPE:</translation>
    </message>
    <message>
        <source>Her kan du regulere hvordan tonens volumen udvikler sig over tid. Default-indstillingen er at volumen </source>
        <translation>Here you set how the tone&apos;s volume develops over time. At the start the volume </translation>
    </message>
    <message>
        <source>er konstant fra start til slut. Tryk på knappen SKIFT VOL-FORLØB for at få andre muligheder.</source>
        <translation>stays the same from beginning to end. Press NEXT ENVELOPE to try other shapes.</translation>
    </message>
    <message>
        <source>VIBRATO:</source>
        <translation>VIBRATO:</translation>
    </message>
    <message>
        <source>Vibrato kan hurtigt blive en meget &quot;vild&quot; effekt. Start med små værdier af vibratodybde (hvor meget frekvensen svinger) og</source>
        <translation>Vibrato can quickly become a very &quot;wild&quot; effect. Start with small values of vibrato depth (how far the frequency swings)</translation>
    </message>
    <message>
        <source>vibratofrekvens (hvor mange gange i sekundet frekvensen vibrerer). Med indhyldninger kan man dæmpe frekvensen. Prøv dig frem.</source>
        <translation>and vibrato rate (how many times a second it swings). An envelope can damp the vibrato. Try things out.</translation>
    </message>
    <message>
        <source>Lyt til Eksempel 1, der er &quot;traditionel vibrato&quot; og Eksempel 2 (frekvens-modulation) der er en synth-effekt</source>
        <translation>Listen to Example 1, a &quot;traditional vibrato&quot;, and Example 2 (frequency modulation), a synthesizer effect.</translation>
    </message>
    <message>
        <source>Når du vælger flere toner er der en forudindstillet frekvens til hver tone, der kan ændres enten på scroll-bar´en eller ved at klikke på</source>
        <translation>When you choose several tones, each has a preset frequency, which you change with its slider or by clicking</translation>
    </message>
    <message>
        <source>feltet, der viser antal Hz. I feltet START-TID angives hvornår tonen skal starte senere end den første tone. Prøv fx at vælge fire toner, </source>
        <translation>the field that shows its Hz. The START field says how much later than the first tone a tone starts. Try four tones, </translation>
    </message>
    <message>
        <source>og sæt starttid til 1000, 2000, og 3000. Sæt tonens længde til 5000ms ... og til 800ms. Kan du ændre akkorden til en mol7-akkord?.</source>
        <translation>with start times 1000, 2000 and 3000. Set the length to 5000 ms ... and to 800 ms. Can you make it a minor 7th chord?</translation>
    </message>
    <message>
        <source>SINUSTONEN:</source>
        <translation>THE SINE TONE:</translation>
    </message>
    <message>
        <source>En sinus-tone er en tone uden andre partialtoner end den første. Dvs at tonenkun består af grundfrekvensen og ikke nogen</source>
        <translation>A sine tone has no partials besides the first. That is, it is made of the fundamental frequency alone, with no</translation>
    </message>
    <message>
        <source>overtoner. Prøv at skifte til UDVIDET MODEL og skru op for cosinus-delen af den første partialtone. Grafen vil ændre sig </source>
        <translation>overtones. Switch to the EXTENDED MODEL and turn up the cosine part of the first partial. The graph will change, </translation>
    </message>
    <message>
        <source>men man vil ikke kunne høre forskel på tonen.</source>
        <translation>but you will not hear any difference in the tone.</translation>
    </message>
    <message>
        <source>TROMPET:</source>
        <translation>TRUMPET:</translation>
    </message>
    <message>
        <source>Trompeten har en ret overtonerig lyd. Du kan godt lægge lidt vibrato på. </source>
        <translation>The trumpet has a sound rich in overtones. A little vibrato suits it well. </translation>
    </message>
    <message>
        <source>KLARINET</source>
        <translation>CLARINET:</translation>
    </message>
    <message>
        <source>Bemærk klarinettens specielle overtoneforhold. Alle de lige partialtoner er næsten helt væk. Klarinetten kan lige som de</source>
        <translation>Note the clarinet&apos;s special overtones: the even partials are almost gone. Like the other wind instruments</translation>
    </message>
    <message>
        <source>andre blæseinstrumenter og lige som strygeinstrumenterne have lidt vibrato, og måske en FADE ind-FADE UD indhyldning (nr 2).</source>
        <translation>and the strings, the clarinet can take a little vibrato, and perhaps a FADE IN-FADE OUT envelope (no. 2).</translation>
    </message>
    <message>
        <source>FLØJTE:</source>
        <translation>FLUTE:</translation>
    </message>
    <message>
        <source>Fløjten har først og fremmest de to første partialtoner representeret. Fløjten skal typisk have </source>
        <translation>The flute has mainly the first two partials. A flute typically needs </translation>
    </message>
    <message>
        <source> en frekvens på 500-700 Hz og gerne en let vibrato fx(vibratodybde:=0.5 Hz og vibratofrekvens=5Hz)</source>
        <translation>a frequency of 500-700 Hz and preferably a light vibrato (e.g. vibrato depth 0.5 Hz and vibrato rate 5 Hz)</translation>
    </message>
    <message>
        <source>for at lyde som en fløjte. </source>
        <translation>to sound like a flute. </translation>
    </message>
    <message>
        <source>VIOLIN:</source>
        <translation>VIOLIN:</translation>
    </message>
    <message>
        <source>For at det skal lyde som en violin skal du fx. have: frekvens = 700-1600 Hz   vibratodybde = 0.5-1.5 Hz vibratofrekvens 5-10 Hz. </source>
        <translation>To sound like a violin you need e.g.: frequency = 700-1600 Hz   vibrato depth = 0.5-1.5 Hz   vibrato rate 5-10 Hz. </translation>
    </message>
    <message>
        <source>For violinen er typisk at den første partialtone ikke er den kraftigste. Prøv at skrue endnu mere ned for grundtonen (evt fjerne </source>
        <translation>Typical of the violin is that the first partial is not the strongest. Try turning the fundamental down further (or off </translation>
    </message>
    <message>
        <source>den helt) ... vi hører den stadig som en tone på samme frekvens! Prøv forskellige indhyldninger. </source>
        <translation>altogether) ... we still hear a tone of the same frequency! Try different envelopes. </translation>
    </message>
    <message>
        <source>KLAVER:</source>
        <translation>PIANO:</translation>
    </message>
    <message>
        <source>Klaver er ikke et ret let instrument at efterligne. Det hjælper hvis du sikrer dig at der ikke er vibrato på og at du derefter</source>
        <translation>The piano is not an easy instrument to imitate. It helps to make sure there is no vibrato and then</translation>
    </message>
    <message>
        <source>vælger den rigtige indhyldning. Hvad mon det er for en?</source>
        <translation>to choose the right envelope. Which one might that be?</translation>
    </message>
    <message>
        <source>SAVTAK-FORM:</source>
        <translation>SAWTOOTH:</translation>
    </message>
    <message>
        <source>SAVTAK-FORM refererer lige som TREKANT-FORM og FIRKANTFORM til svingningens grafiske form snarere end lyden.</source>
        <translation>SAWTOOTH, like TRIANGLE and SQUARE, refers to the shape of the wave&apos;s graph rather than to the sound.</translation>
    </message>
    <message>
        <source>I de gamle Synthezisere byggede man lydene op bl. ved at vælge mellem hvilken af disse tre grundtyper man ville</source>
        <translation>The old synthesizers built their sounds by, among other things, choosing which of these three basic shapes to</translation>
    </message>
    <message>
        <source>arbejde ud fra. </source>
        <translation>start from. </translation>
    </message>
    <message>
        <source>TREKANTSSTONE:</source>
        <translation>TRIANGLE:</translation>
    </message>
    <message>
        <source>TREKANT-FORM refererer lige som SAVTAK-FORM og FIRKANTS-FORM til svingningens grafiske form snarere end lyden.</source>
        <translation>TRIANGLE, like SAWTOOTH and SQUARE, refers to the shape of the wave&apos;s graph rather than to the sound.</translation>
    </message>
    <message>
        <source>I trekants-formen er nogle af partialtoneværdierne negative. Fx er den 3. sinus-partialkoificient -.11. Prøv at erstatte den med </source>
        <translation>In the triangle shape some partial levels are negative. The 3rd sine coefficient, for one, is -.11. Try replacing it with </translation>
    </message>
    <message>
        <source>0.11 og gør det samme med de andre negative koificienter. Hvad sker der med kurveformen? Med lyden?</source>
        <translation>0.11, and do the same with the other negative coefficients. What happens to the shape of the wave? And to the sound?</translation>
    </message>
    <message>
        <source>FIRKANTS-FORME:</source>
        <translation>SQUARE:</translation>
    </message>
    <message>
        <source>FIRKANTS-FORM refererer lige som TREKANT-FORM og SAVTAK-FORM til svingningens grafiske form snarere end lyden.</source>
        <translation>SQUARE, like TRIANGLE and SAWTOOTH, refers to the shape of the wave&apos;s graph rather than to the sound.</translation>
    </message>
    <message>
        <source>arbejde ud fra. FIRKANTS-FORMEN har en skarp lyd, der ikke ligger så fjernt fra en klarinet (hvorfor?).</source>
        <translation>start from. The SQUARE shape has a sharp sound, not far from a clarinet (why?).</translation>
    </message>
    <message>
        <source>Indhyldningskurven er ofte meger karakteristisk for en tone. Samtidig giver mange instrumenter mulighed</source>
        <translation>The envelope is often very typical of a tone. At the same time many instruments let you</translation>
    </message>
    <message>
        <source>for at forme tonen på mange forskellige måder. Prøv dig frem.</source>
        <translation>shape the tone in many different ways. Try things out.</translation>
    </message>
    <message>
        <source>Eksempel 1:</source>
        <translation>Example 1:</translation>
    </message>
    <message>
        <source>Dette er en traditionel vibrato. Prøv at eksperimenter med hvor lidt du skal ændre på vibrato-frekvensen eller vibrato-dybden før</source>
        <translation>This is a traditional vibrato. Try how little you need to change the vibrato rate or the vibrato depth before</translation>
    </message>
    <message>
        <source>forløbet bliver helt ustabilt. Prøv også at eksperimenter med VIBRATO-INDHYLDNINGEN. Når grafen er tæt på en er der fuld vibrato, mens... </source>
        <translation>the sound becomes quite unstable. Experiment with the VIBRATO DAMPING too: where its graph is near 1 there is full</translation>
    </message>
    <message>
        <source>vibratoen næsten forsvinder når grafen er tæt på 0.</source>
        <translation>vibrato, while the vibrato almost disappears where the graph is near 0.</translation>
    </message>
    <message>
        <source>Eksempel 2:</source>
        <translation>Example 2:</translation>
    </message>
    <message>
        <source>Vibrato-effekten giver let meget kaotisk forløb og dermed lyde der er ret anstrengene at høre på. Der opstår imidlertid nogle meget</source>
        <translation>The vibrato effect easily gets chaotic, which gives sounds that are rather tiring to listen to. But some very</translation>
    </message>
    <message>
        <source>spændende lyde hvis modulationsfrekvensen er fx det det samme som eller det halve af tonens frekvens. Prøv dig frem. Du kan også</source>
        <translation>exciting sounds appear when the modulation rate is, e.g., the same as or half the tone&apos;s frequency. Try it. You can also</translation>
    </message>
    <message>
        <source>prøve at lytte til eksempel 2 og derefter sætte tonens frekvens til 0 Hz og klikke på LYD. Det er vibrato UDEN tone!</source>
        <translation>listen to Example 2, then set the tone&apos;s frequency to 0 Hz and click PLAY. That is vibrato WITHOUT a tone!</translation>
    </message>
    <message>
        <source>SAMMENHÆNG MELLEM KURVEFORM, FORSKRIFT OG LYD.</source>
        <translation>HOW WAVE SHAPE, FORMULA AND SOUND BELONG TOGETHER.</translation>
    </message>
    <message>
        <source>Her kan du se og høre nogle af de valg vi står i. Ved hver valgtype er der en ledsagende lyd og et eksempel på kurvens grafiske form. </source>
        <translation>Here you can see and hear some of the choices we have. Each choice comes with a sound and an example of the curve&apos;s shape. </translation>
    </message>
    <message>
        <source>Start med at vælge mellem en sinustone og en sammensat tone.</source>
        <translation>Start by choosing between a sine tone and a composite tone.</translation>
    </message>
    <message>
        <source>SINUSTONE eller SAMMENSAT.</source>
        <translation>SINE TONE or COMPOSITE TONE.</translation>
    </message>
    <message>
        <source>Her kan du se og høre nogle af de valg vi står i. Ved hver valgtype er der en ledsagende lyd og et eksempel på kurvens  </source>
        <translation>Here you can see and hear some of the choices we have. Each choice comes with a sound and an example of the curve&apos;s  </translation>
    </message>
    <message>
        <source>grafiske form. Start med at vælge mellem en sinustone og en sammensat tone. Sinustonen klinger mere &quot;kønsløst&quot; og har</source>
        <translation>shape. Start by choosing between a sine tone and a composite tone. The sine tone sounds rather &quot;bland&quot; and has</translation>
    </message>
    <message>
        <source>en almindelig sinussvingning som graf, men den sammensattetone er fyldigere og en mere sammensat graf.</source>
        <translation>a plain sine wave as its graph, while the composite tone sounds fuller and has a more complex graph.</translation>
    </message>
    <message>
        <source>INDHYLDNING AF VOLUMEN (eng. Envelope).</source>
        <translation>THE ENVELOPE OF THE VOLUME.</translation>
    </message>
    <message>
        <source>Man kan vælge mange forskellige indhyldninger. Den vi har valgt her er en klassisk med FADE IND i starten og  </source>
        <translation>There are many envelopes to choose from. The one chosen here is a classic with a FADE IN at the start and  </translation>
    </message>
    <message>
        <source>FADE OUT i slutningen. Indhyldningsfunktionen en den linie der angiver omridset og den har her er form der</source>
        <translation>a FADE OUT at the end. The envelope is the line that traces the outline of the wave, and here it has a shape</translation>
    </message>
    <message>
        <source>kan beskrives ved:  /¯¯¯\</source>
        <translation>that can be drawn as:  /¯¯¯\</translation>
    </message>
    <message>
        <source>VIBRATO (frekvensen svinger)</source>
        <translation>VIBRATO (the frequency swings)</translation>
    </message>
    <message>
        <source>Ved vibrato veksler vi mellem at frekvensen er lidt højere (det viser sig ved at kurven er presset mere sammen i x-aksens retning) </source>
        <translation>With vibrato the frequency is by turns a little higher (the curve is squeezed together along the x-axis) </translation>
    </message>
    <message>
        <source>og at frekvensen er lidt lavere (det viser sig ved at kurven er udstrakt i x-aksens retning). På grafen kan vi også se at vibrato-</source>
        <translation>and a little lower (the curve is stretched out along the x-axis). The graph also shows how easily the vibrato</translation>
    </message>
    <message>
        <source>effekten let kan &quot;løbe løbsk&quot;. Bemærk hvordan kurven ændrer form i slutningen.</source>
        <translation>effect can &quot;run wild&quot;. Note how the curve changes its shape towards the end.</translation>
    </message>
    <message>
        <source>VIBRATO-DÆMPNING (frekvensen svinger men ikke så meget i start og slut)</source>
        <translation>VIBRATO DAMPING (the frequency swings, but less at the start and the end)</translation>
    </message>
    <message>
        <source>Den typiske dæmpning er af formen   /¯¯¯\   hvor vibratoen &quot;glider ind&quot; i starten og &quot;glider ud&quot; i slutningen (hvor den kan  </source>
        <translation>The typical damping has the shape   /¯¯¯\   where the vibrato &quot;glides in&quot; at the start and &quot;glides out&quot; at the end (where it </translation>
    </message>
    <message>
        <source>være ret voldsom). På grafen ses det som om kurven i midten stadig har vibratoens vekslen mellem sammenpressede og den </source>
        <translation>can be quite strong). On the graph the curve in the middle still swings between squeezed and stretched </translation>
    </message>
    <message>
        <source>udstrakte svingning, mens svingningerne i yderkanten minder om svingningen uden vibrato.   </source>
        <translation>waves, while the waves at the edges look like the wave without vibrato.   </translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>mens formlerne vises</source>
        <translation>while the formulas are shown</translation>
    </message>
    <message>
        <source>mens en værdi indtastes</source>
        <translation>while a value is being typed</translation>
    </message>
    <message>
        <source>mens en lyd spiller</source>
        <translation>while a sound plays</translation>
    </message>
    <message>
        <source>Lektionen kan ikke åbnes, %1.</source>
        <translation>The lesson cannot be opened %1.</translation>
    </message>
    <message>
        <source>Lektionen kan ikke gemmes, %1.</source>
        <translation>The lesson cannot be saved %1.</translation>
    </message>
    <message>
        <source>Lektionen kunne ikke gemmes: %1.</source>
        <translation>The lesson could not be saved: %1.</translation>
    </message>
    <message>
        <source>der står mere efter JSON-værdien</source>
        <translation>there is more after the JSON value</translation>
    </message>
    <message>
        <source>filen slutter midt i en værdi</source>
        <translation>the file ends in the middle of a value</translation>
    </message>
    <message>
        <source>filen slutter, hvor en værdi skulle stå</source>
        <translation>the file ends where a value should be</translation>
    </message>
    <message>
        <source>for mange lister og objekter inden i hinanden</source>
        <translation>too many lists and objects inside each other</translation>
    </message>
    <message>
        <source>her skulle stå en værdi: et tal, en tekst i anførselstegn, en liste eller et objekt</source>
        <translation>a value should be here: a number, a text in quotation marks, a list or an object</translation>
    </message>
    <message>
        <source>et tal er skrevet forkert</source>
        <translation>a number is written wrongly</translation>
    </message>
    <message>
        <source>et tal må ikke begynde med 0</source>
        <translation>a number may not begin with 0</translation>
    </message>
    <message>
        <source>\u skal følges af fire hexadecimale cifre</source>
        <translation>\u must be followed by four hexadecimal digits</translation>
    </message>
    <message>
        <source>\u-tegnet står alene uden sin første halvdel</source>
        <translation>the \u character stands alone without its first half</translation>
    </message>
    <message>
        <source>\u-tegnet mangler sin anden halvdel</source>
        <translation>the \u character lacks its second half</translation>
    </message>
    <message>
        <source>ukendt tegn efter \ i en tekst</source>
        <translation>an unknown character after \ in a text</translation>
    </message>
    <message>
        <source>en tekst i anførselstegn slutter aldrig</source>
        <translation>a text in quotation marks never ends</translation>
    </message>
    <message>
        <source>et styretegn (som linjeskift eller tabulator) står uden \ i en tekst</source>
        <translation>a control character (such as a line break or a tab) stands without \ in a text</translation>
    </message>
    <message>
        <source>teksten er ikke gyldig UTF-8</source>
        <translation>the text is not valid UTF-8</translation>
    </message>
    <message>
        <source>et komma eller ] mangler i en liste</source>
        <translation>a comma or ] is missing in a list</translation>
    </message>
    <message>
        <source>filen slutter midt i et objekt</source>
        <translation>the file ends in the middle of an object</translation>
    </message>
    <message>
        <source>her skulle stå en nøgle i anførselstegn</source>
        <translation>a key in quotation marks should be here</translation>
    </message>
    <message>
        <source>et kolon mangler efter en nøgle</source>
        <translation>a colon is missing after a key</translation>
    </message>
    <message>
        <source>et komma eller } mangler i et objekt</source>
        <translation>a comma or } is missing in an object</translation>
    </message>
    <message>
        <source>filen er større, end en lektion kan være (%1 kB)</source>
        <translation>the file is larger than a lesson can be (%1 kB)</translation>
    </message>
    <message>
        <source>%1 skal være et helt tal fra 1 og op</source>
        <translation>%1 must be a whole number from 1 up</translation>
    </message>
    <message>
        <source>%1 skal være &quot;simple&quot; eller &quot;extended&quot;</source>
        <translation>%1 must be &quot;simple&quot; or &quot;extended&quot;</translation>
    </message>
    <message>
        <source>%1 har en værdi, som ikke kan bruges</source>
        <translation>%1 has a value that cannot be used</translation>
    </message>
    <message>
        <source>%1 skal være %2</source>
        <translation>%1 must be %2</translation>
    </message>
    <message>
        <source>tal nummer %1 i %2 skal være %3</source>
        <translation>number %1 in %2 must be %3</translation>
    </message>
    <message>
        <source>%1 skal være en liste med %2 tal, hvert %3</source>
        <translation>%1 must be a list of %2 numbers, each %3</translation>
    </message>
    <message>
        <source>Lektionen %1 kan ikke læses: %2.</source>
        <translation>The lesson %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>Filen %1 er ikke en lektion: den er ikke gyldig JSON (linje %2, tegn %3: %4).</source>
        <translation>The file %1 is not a lesson: it is not valid JSON (line %2, character %3: %4).</translation>
    </message>
    <message>
        <source>Filen %1 er ikke en lektion fra Klangvirke: den skal være et JSON-objekt med &quot;format&quot;: &quot;klangvirke&quot;.</source>
        <translation>The file %1 is not a Klangvirke lesson: it must be a JSON object with &quot;format&quot;: &quot;klangvirke&quot;.</translation>
    </message>
    <message>
        <source>Lektionen %1 er skrevet af en nyere udgave af Klangvirke (version %2); denne udgave kan åbne version %3.</source>
        <translation>The lesson %1 was written by a newer Klangvirke (version %2); this one can open version %3.</translation>
    </message>
    <message>
        <source>Lektionen %1 kan ikke åbnes: %2.</source>
        <translation>The lesson %1 cannot be opened: %2.</translation>
    </message>
    <message>
        <source>Lektionen %1 kan ikke åbnes.</source>
        <translation>The lesson %1 cannot be opened.</translation>
    </message>
    <message>
        <source>%1, %2 eller %3</source>
        <translation>%1, %2 or %3</translation>
    </message>
    <message>
        <source>et helt tal fra %1 til %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>hertz fra %1 til %2 med højst én decimal</source>
        <translation>hertz from %1 to %2 with at most one decimal</translation>
    </message>
    <message>
        <source>et helt antal millisekunder fra %1 til %2, det første 0 og intet mindre end det før</source>
        <translation>a whole number of milliseconds from %1 to %2, the first 0 and none smaller than the one before</translation>
    </message>
    <message>
        <source>et helt antal millisekunder fra %1 til %2</source>
        <translation>a whole number of milliseconds from %1 to %2</translation>
    </message>
    <message>
        <source>et helt tal fra %1 til %2 (procent)</source>
        <translation>a whole number from %1 to %2 (percent)</translation>
    </message>
    <message>
        <source>et helt tal fra %1 til %2 (hundrededele)</source>
        <translation>a whole number from %1 to %2 (hundredths)</translation>
    </message>
    <message>
        <source>et kurvenummer fra %1 til %2</source>
        <translation>a curve number from %1 to %2</translation>
    </message>
    <message>
        <source>hertz fra %1 til %2 med højst én decimal</source>
        <translation>hertz from %1 to %2 with at most one decimal</translation>
    </message>
    <message>
        <source>et helt antal hertz fra %1 til %2</source>
        <translation>a whole number of hertz from %1 to %2</translation>
    </message>
    <message>
        <source>nøglen %1 står to gange i samme objekt</source>
        <translation>the key %1 appears twice in the same object</translation>
    </message>
</context>
<context>
    <name>LessonDialogs</name>
    <message>
        <source>Klangvirke-lektion (*.klangvirke)</source>
        <translation>Klangvirke lesson (*.klangvirke)</translation>
    </message>
    <message>
        <source>Åbn lektion</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <source>Alle filer (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Gem lektion</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>lektion.klangvirke</source>
        <translation>lesson.klangvirke</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Filer</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Åbn lektion…</source>
        <translation>&amp;Open lesson…</translation>
    </message>
    <message>
        <source>&amp;Gem lektion…</source>
        <translation>&amp;Save lesson…</translation>
    </message>
    <message>
        <source>Gem &amp;lyd…</source>
        <translation>Save soun&amp;d…</translation>
    </message>
    <message>
        <source>&amp;Afslut</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Hjælp</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Tastatur</source>
        <translation>&amp;Keyboard</translation>
    </message>
    <message>
        <source>&amp;Om Klangvirke</source>
        <translation>&amp;About Klangvirke</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Om Klangvirke</source>
        <translation>About Klangvirke</translation>
    </message>
    <message>
        <source>Lyd&amp;billede</source>
        <translation>Sound &amp;picture</translation>
    </message>
    <message>
        <source>Anal&amp;ysér en lyd…</source>
        <translation>Anal&amp;yse a sound…</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Toneværksted</source>
        <translation>Tone Explorer</translation>
    </message>
    <message>
        <source>Se og hør, hvad en musikalsk tone består af</source>
        <translation>See and hear what a musical tone is made of</translation>
    </message>
    <message>
        <source>lyd;tone;partialtoner;overtoner;indhyldning;vibrato;frekvens;musik;undervisning;</source>
        <translation>sound;tone;partials;overtones;harmonics;envelope;vibrato;frequency;music;teaching;</translation>
    </message>
    <message>
        <source>Klangvirke viser på dansk eller engelsk, hvad en musikalsk tone består af. Indstil en tones frekvens, styrken af dens første tolv partialtoner, dens indhyldning og dens vibrato, sæt op til fire toner sammen, og lyt til resultatet. En formelvisning viser, hvordan tonens formel vokser trin for trin, mens dens kurve glider på plads.</source>
        <translation>Klangvirke teaches, in Danish or English, what a musical tone is made of. Set a tone&apos;s frequency, the strengths of its first twelve partials, its volume envelope and its vibrato, combine up to four tones, and listen to the result. A formula tutorial shows how the tone&apos;s formula grows step by step while its curve glides into place.</translation>
    </message>
    <message>
        <source>En lærer kan gemme en tone som en lektion og dele den ud, og klangvirke-wav skriver lyden af givne indstillinger til en WAVE-fil, til et arbejdsark eller til at høre igen.</source>
        <translation>A teacher can save a tone as a lesson and hand it out, and klangvirke-wav writes the sound of given settings to a WAVE file, for a worksheet or to hear again.</translation>
    </message>
    <message>
        <source>Klangvirke-lektion</source>
        <translation>Klangvirke lesson</translation>
    </message>
</context>
<context>
    <name>SaveSound</name>
    <message>
        <source>Gem lyd</source>
        <translation>Save sound</translation>
    </message>
    <message>
        <source>Lyden kunne ikke gemmes: %1</source>
        <translation>The sound could not be saved: %1</translation>
    </message>
    <message>
        <source>WAVE-lyd, 8 bit, som LYD spiller den (*.wav)</source>
        <translation>WAVE sound, 8 bits, as LYD plays it (*.wav)</translation>
    </message>
    <message>
        <source>WAVE-lyd, 16 bit (*.wav)</source>
        <translation>WAVE sound, 16 bits (*.wav)</translation>
    </message>
    <message>
        <source>WAVE-lyd, 24 bit (*.wav)</source>
        <translation>WAVE sound, 24 bits (*.wav)</translation>
    </message>
    <message>
        <source>FLAC-lyd, 16 bit (*.flac)</source>
        <translation>FLAC sound, 16 bits (*.flac)</translation>
    </message>
    <message>
        <source>FLAC-lyd, 24 bit (*.flac)</source>
        <translation>FLAC sound, 24 bits (*.flac)</translation>
    </message>
    <message>
        <source>Ogg Vorbis-lyd, komprimeret (*.ogg)</source>
        <translation>Ogg Vorbis sound, compressed (*.ogg)</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Tone %1, frekvens</source>
        <translation>Tone %1, frequency</translation>
    </message>
    <message>
        <source>Tone %1, starttid</source>
        <translation>Tone %1, start time</translation>
    </message>
    <message>
        <source>Partialtone %1</source>
        <translation>Partial %1</translation>
    </message>
    <message>
        <source>Sinus-del, partialtone %1</source>
        <translation>Sine part, partial %1</translation>
    </message>
    <message>
        <source>Cosinus-del, partialtone %1</source>
        <translation>Cosine part, partial %1</translation>
    </message>
    <message>
        <source>Samlet, partialtone %1</source>
        <translation>Combined, partial %1</translation>
    </message>
    <message>
        <source>Hjælp: %1</source>
        <translation>Help: %1</translation>
    </message>
    <message>
        <source>Vis formler (g(x)=)</source>
        <translation>Show formulas (g(x)=)</translation>
    </message>
    <message>
        <source>Hjælp</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>%1: partialtoner %2</source>
        <translation>%1: partials %2</translation>
    </message>
    <message>
        <source>%1: tone 1 %2, vibratodybde %3, vibratofrekvens %4</source>
        <translation>%1: tone 1 %2, vibrato depth %3, vibrato rate %4</translation>
    </message>
    <message>
        <source>Samplerate %1</source>
        <translation>Sample rate %1</translation>
    </message>
    <message>
        <source>Udvidet model</source>
        <translation>Extended model</translation>
    </message>
    <message>
        <source>Simpel model</source>
        <translation>Simple model</translation>
    </message>
    <message>
        <source>Antal toner</source>
        <translation>Number of tones</translation>
    </message>
    <message>
        <source>g af x er lig</source>
        <translation>g of x equals</translation>
    </message>
    <message>
        <source>I af x gange</source>
        <translation>I of x times</translation>
    </message>
    <message>
        <source>summen fra i lig 1 til uendelig af</source>
        <translation>the sum from i equals 1 to infinity of</translation>
    </message>
    <message>
        <source>i gange</source>
        <translation>i times</translation>
    </message>
    <message>
        <source>a i gange sinus af i gange 2 pi gange frek</source>
        <translation>a i times sine of i times 2 pi times freq</translation>
    </message>
    <message>
        <source>af x</source>
        <translation>of x</translation>
    </message>
    <message>
        <source>gange x</source>
        <translation>times x</translation>
    </message>
    <message>
        <source>plus i gange b i gange cosinus af i gange 2 pi gange frek</source>
        <translation>plus i times b i times cosine of i times 2 pi times freq</translation>
    </message>
    <message>
        <source>hvor frek af x er lig grundfrek plus vibratodybde gange parentes 1 plus sinus af 2 pi gange vibratofrekvens gange x slut parentes</source>
        <translation>where freq of x equals base freq plus vibrato depth times bracket 1 plus sine of 2 pi times vibrato rate times x close bracket</translation>
    </message>
    <message>
        <source>gange dæmpningen af vibratoen af x</source>
        <translation>times the damping of the vibrato of x</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>ingen lyd, for ingen lydenhed kunne åbnes (%1)</source>
        <translation>no sound, since no sound device could be opened (%1)</translation>
    </message>
    <message>
        <source>Der kommer ingen lyd, for ingen lydenhed kunne åbnes.</source>
        <translation>There is no sound, because no sound device could be opened.</translation>
    </message>
    <message>
        <source>Der kommer ingen lyd, for ingen lydenhed kunne åbnes (%1).</source>
        <translation>There is no sound, because no sound device could be opened (%1).</translation>
    </message>
    <message>
        <source>Lyden holdt op, for lydenheden holdt op med at virke.</source>
        <translation>The sound stopped, because the sound device stopped working.</translation>
    </message>
    <message>
        <source>Lyden holdt op, for lydenheden holdt op med at virke (%1).</source>
        <translation>The sound stopped, because the sound device stopped working (%1).</translation>
    </message>
</context>
<context>
    <name>SoundPicture</name>
    <message>
        <source>Lydbillede</source>
        <translation>Sound picture</translation>
    </message>
    <message>
        <source>Ingen lyd endnu: tryk på LYD, så vises lyden her.</source>
        <translation>No sound yet: press LYD, and the sound is shown here.</translation>
    </message>
    <message>
        <source>Bølgeform og spektrogram af den sidste lyd; piletasterne flytter markøren</source>
        <translation>Waveform and spectrogram of the last sound; the arrow keys move the cursor</translation>
    </message>
    <message>
        <source>Partialtoner</source>
        <translation>Partials</translation>
    </message>
    <message>
        <source>Gem som &amp;billede…</source>
        <translation>Save as &amp;image…</translation>
    </message>
    <message>
        <source>danske tonenavne</source>
        <translation>english note names</translation>
    </message>
    <message>
        <source>Tid %1 s, frekvens %2 Hz, %3 dB, nærmeste tone %4 %5 cent</source>
        <translation>Time %1 s, frequency %2 Hz, %3 dB, nearest note %4 %5 cents</translation>
    </message>
    <message>
        <source>Partialtone %1: %2 Hz, %3 dB</source>
        <translation>Partial %1: %2 Hz, %3 dB</translation>
    </message>
    <message>
        <source>Billedet kunne ikke gemmes: %1</source>
        <translation>The image could not be saved: %1</translation>
    </message>
    <message>
        <source>Gem lydbilledet</source>
        <translation>Save the sound picture</translation>
    </message>
    <message>
        <source>PNG-billede (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Optagelsen, som tonen blev fundet i:</source>
        <translation>The recording the tone was found in:</translation>
    </message>
    <message>
        <source>Bølgeform og spektrogram af optagelsen, som tonen blev fundet i</source>
        <translation>Waveform and spectrogram of the recording the tone was found in</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>hverken DISPLAY eller WAYLAND_DISPLAY er sat</source>
        <translation>neither DISPLAY nor WAYLAND_DISPLAY is set</translation>
    </message>
    <message>
        <source>klangvirke: intet vindue, for ingen skærm kunne åbnes (%1)</source>
        <translation>klangvirke: cannot open a window, since no display could be opened (%1)</translation>
    </message>
</context>
<context>
    <name>ValueEntry</name>
    <message>
        <source>Angiv Scrollbarens position ved</source>
        <translation>Set the slider&apos;s position by</translation>
    </message>
    <message>
        <source>at taste et tal mellem %1 og %2.</source>
        <translation>typing a number between %1 and %2.</translation>
    </message>
    <message>
        <source>Angiv en ny frekvens for tone </source>
        <translation>Type a new frequency for tone </translation>
    </message>
    <message>
        <source>nummer %1 og tryk på LUK.</source>
        <translation>number %1 and press OK.</translation>
    </message>
    <message>
        <source>Angiv antal msek denne tone skal forsinkes i forhold</source>
        <translation>Type how many ms this tone is to start later</translation>
    </message>
    <message>
        <source>til tonen før. </source>
        <translation>than the tone before. </translation>
    </message>
    <message>
        <source>Angiv hvor meget Hz vi skal svinge ud fra grund-</source>
        <translation>Type how many Hz the pitch is to swing around</translation>
    </message>
    <message>
        <source>frekvensen. Angives med højst en decimal.</source>
        <translation>the frequency, with one decimal at most.</translation>
    </message>
    <message>
        <source>Angiv hurtig vibratoen skal være. Hvor mange gange</source>
        <translation>Type how fast the vibrato is to be: how many</translation>
    </message>
    <message>
        <source>skal vi svinge i sekundet. Angives med et helt tal.</source>
        <translation>swings a second, as a whole number.</translation>
    </message>
    <message>
        <source>Angiv antal msek tonen skal vare.</source>
        <translation>Type how many ms the tone is to last.</translation>
    </message>
    <message>
        <source>Ulovligt valg</source>
        <translation>That is not a number</translation>
    </message>
    <message>
        <source>Skriv et helt tal mellem %1 og %2</source>
        <translation>Type a whole number between %1 and %2</translation>
    </message>
    <message>
        <source>Skriv et tal mellem %1 og %2</source>
        <translation>Type a number between %1 and %2</translation>
    </message>
    <message>
        <source>Skriv et helt antal ms mellem %1 og %2</source>
        <translation>Type a whole number of ms between %1 and %2</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Du skal vælge en Vibratodybde og en Vibratofrekvens større end 0 inden du kan forme udviklingen af din vibrato.</source>
        <translation>Choose a vibrato depth and a vibrato rate above 0 before you shape how your vibrato develops.</translation>
    </message>
    <message>
        <source> Lyd </source>
        <translation> Sound </translation>
    </message>
    <message>
        <source>LYD</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Tid (msek)</source>
        <translation>Time (ms)</translation>
    </message>
    <message>
        <source>Frekvens og antal toner</source>
        <translation>Frequency and number of tones</translation>
    </message>
    <message>
        <source>Starttid</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>En tone</source>
        <translation>1 tone</translation>
    </message>
    <message>
        <source>To toner</source>
        <translation>2 tones</translation>
    </message>
    <message>
        <source>Tre toner</source>
        <translation>3 tones</translation>
    </message>
    <message>
        <source>Fire toner</source>
        <translation>4 tones</translation>
    </message>
    <message>
        <source> SampleRate </source>
        <translation> Sample rate </translation>
    </message>
    <message>
        <source>Aktuel </source>
        <translation>Current </translation>
    </message>
    <message>
        <source>samplerate:</source>
        <translation>sample rate:</translation>
    </message>
    <message>
        <source>Skift</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>  Partialtoner (overtoner)  - den simple udgave </source>
        <translation>  Partials (overtones)  - the simple model </translation>
    </message>
    <message>
        <source> Indhyldning </source>
        <translation> Envelope </translation>
    </message>
    <message>
        <source>Skift Vol.-forløb</source>
        <translation>Next envelope</translation>
    </message>
    <message>
        <source> Vibrato - dæmpning </source>
        <translation> Vibrato - damping </translation>
    </message>
    <message>
        <source>Skift vibrato-forløb</source>
        <translation>Next damping</translation>
    </message>
    <message>
        <source>Eksempel 1</source>
        <translation>Example 1</translation>
    </message>
    <message>
        <source>Eksempel 2</source>
        <translation>Example 2</translation>
    </message>
    <message>
        <source>Violin-vibrato</source>
        <translation>Violin vibrato</translation>
    </message>
    <message>
        <source>&quot;Frekvensmodulation&quot;</source>
        <translation>&quot;Frequency modulation&quot;</translation>
    </message>
    <message>
        <source>Vibratodybde</source>
        <translation>Vibrato depth</translation>
    </message>
    <message>
        <source>Vibratofrekvens</source>
        <translation>Vibrato rate</translation>
    </message>
    <message>
        <source>tid</source>
        <translation>time</translation>
    </message>
    <message>
        <source>Vibrato-frek.</source>
        <translation>Vibrato rate</translation>
    </message>
    <message>
        <source> Partialtoner (overtoner - udvidet udgave </source>
        <translation> Partials (overtones) - the extended model </translation>
    </message>
    <message>
        <source>Sinus-</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>delen</source>
        <translation>part</translation>
    </message>
    <message>
        <source>Cosinus-</source>
        <translation>Cosine</translation>
    </message>
    <message>
        <source>Partialtoner - samlet</source>
        <translation>Partials - combined</translation>
    </message>
    <message>
        <source>SKIFT TIL UDVIDET MODEL - med grafen for svingning</source>
        <translation>SWITCH TO EXTENDED MODEL - with the waveform graph</translation>
    </message>
    <message>
        <source>Sinus-tone</source>
        <translation>Sine tone</translation>
    </message>
    <message>
        <source>Trompet</source>
        <translation>Trumpet</translation>
    </message>
    <message>
        <source>Klarinet</source>
        <translation>Clarinet</translation>
    </message>
    <message>
        <source>Fløjte</source>
        <translation>Flute</translation>
    </message>
    <message>
        <source>Klaver</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violin</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Savtak-form</source>
        <translation>Sawtooth</translation>
    </message>
    <message>
        <source>Trekant-form</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Firkant-form</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Du skal selv tilføje eller fjerne</source>
        <translation>You add or remove any vibrato</translation>
    </message>
    <message>
        <source> evt vibrato eller indhyldning</source>
        <translation> or envelope yourself</translation>
    </message>
    <message>
        <source>Tilbage</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Udelad lyden</source>
        <translation>Mute sound</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Både lyd og graf er på den form forskriften angiver, men koificienterne er ikke de samme. </source>
        <translation>Sound and graph both have the form the formula gives, but their coefficients are not the same. </translation>
    </message>
    <message>
        <source>Normalt vil det kræve et udsnit på fx 3 sek for at se indhyldning, 0.5 sek for at se vibrato og 0.01 sek for at se frekvensen.</source>
        <translation>Normally it takes a span of about 3 s to see the envelope, 0.5 s to see the vibrato and 0.01 s to see the frequency.</translation>
    </message>
    <message>
        <source> Sinustone eller </source>
        <translation> Sine tone or </translation>
    </message>
    <message>
        <source>sammensat tone</source>
        <translation>composite tone</translation>
    </message>
    <message>
        <source>Sammensat tone</source>
        <translation>Composite tone</translation>
    </message>
    <message>
        <source> Indhyldning (volumen)</source>
        <translation> Envelope (volume)</translation>
    </message>
    <message>
        <source>UDEN indhyldning</source>
        <translation>WITHOUT envelope</translation>
    </message>
    <message>
        <source>MED indhyldning</source>
        <translation>WITH envelope</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Vibrato</translation>
    </message>
    <message>
        <source>UDEN vibrato-</source>
        <translation>WITHOUT vibrato</translation>
    </message>
    <message>
        <source>MED vibrato</source>
        <translation>WITH vibrato</translation>
    </message>
    <message>
        <source> Vibrato-dæmpning</source>
        <translation> Vibrato damping</translation>
    </message>
    <message>
        <source>(Vibrato-indhyldning)</source>
        <translation>(vibrato envelope)</translation>
    </message>
    <message>
        <source>UDEN dæmpning</source>
        <translation>WITHOUT damping</translation>
    </message>
    <message>
        <source>MED dæmpning</source>
        <translation>WITH damping</translation>
    </message>
    <message>
        <source>hvor</source>
        <translation>where</translation>
    </message>
    <message>
        <source>Vis Formler</source>
        <translation>Show formulas</translation>
    </message>
    <message>
        <source>a * sin( i*2 pi * frek</source>
        <translation>a * sin( i*2 pi * freq</translation>
    </message>
    <message>
        <source>+ i * b  * cos( i * 2 pi frek</source>
        <translation>+ i * b  * cos( i * 2 pi freq</translation>
    </message>
    <message>
        <source>frek(x) = grundfrek + vib       * [ 1 + sin( 2 pi * vib     * x ) ]</source>
        <translation>freq(x) = base freq + vib       * [ 1 + sin( 2 pi * vib     * x ) ]</translation>
    </message>
    <message>
        <source>dybde</source>
        <translation>depth</translation>
    </message>
    <message>
        <source>frek</source>
        <translation>freq</translation>
    </message>
    <message>
        <source>* dæmp     (x)</source>
        <translation>* damp     (x)</translation>
    </message>
    <message>
        <source>Vælg først mellem en sinustone og en sammensat tone!</source>
        <translation>First choose between a sine tone and a composite tone!</translation>
    </message>
    <message>
        <source>LUK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Angiv indstillingen af scrollbaren ved at skrive et tal mellem 100 og -100 hvor 100 svarer til tallet 1</source>
        <translation>Set the slider by typing a number between 100 and -100, where 100 stands for the number 1</translation>
    </message>
    <message>
        <source>Kurve nr %1</source>
        <translation>Curve no. %1</translation>
    </message>
    <message>
        <source>SKIFT TIL SIMPEL MODEL - med indhyldning og vibrato</source>
        <translation>SWITCH TO SIMPLE MODEL - with envelope and vibrato</translation>
    </message>
</context>
</TS>
