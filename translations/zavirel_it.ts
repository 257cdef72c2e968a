<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="+15"/>
        <source>Usage: zavirel [--help | --version | --projector]

Shows an animated, damped pendulum in a window: 41 pictures, one per degree
of deviation, picked by the clock. Sliders set the deviation, the speed, the
frame interval and the damping; Enter starts and stops the pendulum, Space
the period counter, Escape ends the program.

</source>
        <extracomment>The start of the answer to zavirel --help; keep the options and names as they are.</extracomment>
        <translation>Uso: zavirel [--help | --version | --projector]

Mostra in una finestra un pendolo smorzato animato: 41 immagini, una per ogni
grado di deviazione, scelte in base all’orologio. I cursori regolano la
deviazione, la velocità, l’intervallo tra i fotogrammi e lo smorzamento;
Invio avvia e ferma il pendolo, Spazio il contatore del periodo, Esc chiude
il programma.

</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>
  --help       show this text and exit
  --version    show the version and exit
  --projector  show the window at twice its size, or the largest that fits
               the screen: for a projector or a large screen

</source>
        <extracomment>The options in the answer to zavirel --help; keep the options as they are and the descriptions in their column.</extracomment>
        <translation>
  --help       mostra questo testo ed esce
  --version    mostra la versione ed esce
  --projector  mostra la finestra grande il doppio, o quanto entra nello
               schermo: per un proiettore o uno schermo grande

</translation>
    </message>
</context>
<context>
    <name>DataStartUp</name>
    <message>
        <location filename="../src/datafolder/DataStartUp.cpp" line="+28"/>
        <source>%1 is another user&apos;s; Zavirel runs, shows and deletes only what is the user&apos;s own</source>
        <translation>%1 appartiene a un altro utente; Zavirel esegue, mostra ed elimina solo ciò che appartiene all’utente stesso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 may be written to by other users; Zavirel runs, shows and deletes only what is the user&apos;s own and no one else may change</source>
        <translation>%1 è scrivibile da altri utenti; Zavirel esegue, mostra ed elimina solo ciò che appartiene all’utente stesso e che nessun altro può modificare</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>the working folder %1</source>
        <translation>la cartella di lavoro %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/window/HelpWindow.cpp" line="+30"/>
        <location line="+2"/>
        <source>Zavirel Help</source>
        <translation>Guida di Zavirel</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The controls</source>
        <translation>I comandi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximal deviation: the swing&apos;s amplitude in degrees, 0 to 20.</source>
        <translation>Deviazione massima: l’ampiezza dell’oscillazione in gradi, da 0 a 20.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed: a number from 0 to 100 that alone sets the swing&apos;s period; the period in seconds is 2π × 8 / speed (1.795 seconds at 28). The speed slider&apos;s description and the period box&apos;s tooltip tell the period for the speed set now.</source>
        <translation>Velocità: un numero da 0 a 100 che da solo fissa il periodo dell’oscillazione; il periodo in secondi è 2π × 8 / velocità (1,795 secondi a 28). La descrizione del cursore della velocità e il suggerimento della casella del periodo indicano il periodo per la velocità impostata.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FPS: the milliseconds between two frames, 1 to 200; its tooltip shows the frames per second, 1000 divided by that number (25 at 40).</source>
        <translation>Fotogrammi al secondo: i millisecondi tra due fotogrammi, da 1 a 200; il suggerimento del cursore mostra i fotogrammi al secondo, 1000 diviso quel numero (25 a 40).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set FPS: while checked, the program looks for the shortest frame interval your machine keeps up with, and unchecks it when it has found one.</source>
        <translation>FPS&#xa0;auto: finché è spuntata, il programma cerca l’intervallo tra fotogrammi più breve che il tuo computer riesce a reggere, e toglie la spunta quando l’ha trovato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Factor of attenuation: how fast the damping takes the amplitude away, 0 to 2000.</source>
        <translation>Coefficiente di smorzamento: quanto in fretta lo smorzamento riduce l’ampiezza, da 0 a 2000.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay: while checked, the swing is damped and stops by itself; unchecked, it swings at the same amplitude for ever.</source>
        <translation>Smorzamento: con la spunta, l’oscillazione è smorzata e il pendolo si ferma da solo; senza, oscilla per sempre con la stessa ampiezza.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The true deviation: the deviation shown now, in degrees.</source>
        <translation>Deviazione attuale: la deviazione mostrata ora, in gradi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The period (seconds): the last period counted with Space, in seconds. Its tooltip gives the last ten periods, their mean, their sample standard deviation and how far the mean lies from the swing&apos;s own period, in percent.</source>
        <translation>Periodo (secondi): l’ultimo periodo misurato con Spazio, in secondi. Il suo suggerimento riporta gli ultimi dieci periodi, la loro media, la deviazione standard campionaria e di quanto la media si scosta, in percentuale, dal periodo proprio del pendolo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start and Exit: start or stop the pendulum; end the program.</source>
        <translation>Avvia ed Esci: avviare o fermare il pendolo; chiudere il programma.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The keys</source>
        <translation>I tasti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter: start or stop the pendulum.</source>
        <translation>Invio: avviare o fermare il pendolo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space: start or stop the period counter.</source>
        <translation>Spazio: avviare o fermare il contatore del periodo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Escape: end the program (in this help window: close the help).</source>
        <translation>Esc: chiudere il programma (in questa finestra della guida: chiudere la guida).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1: this help.</source>
        <translation>F1: questa guida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On a slider: the arrow keys move it by one step, Page Up and Page Down by a larger step, Home and End to its ends; r puts it back to its recommended value.</source>
        <translation>Su un cursore: le frecce lo spostano di un passo, Pag su e Pag giù di un passo più ampio, Home e Fine fino agli estremi; r lo riporta al valore consigliato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt+S: the check box Set FPS; Alt+D: the check box Delay.</source>
        <translation>Alt+A: la casella FPS&#xa0;auto; Alt+S: la casella Smorzamento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt+F, Alt+M, Alt+P and Alt+H open the menus File, Move, Period and Help.</source>
        <translation>Alt+F, Alt+P, Alt+R e Alt+I aprono i menu File, Pendolo, Periodo e Aiuto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves from control to control.</source>
        <translation>Tab passa da un comando all’altro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timing a period well</source>
        <translation>Misurare bene un periodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Watch one turning point, the moment the pendulum stands still at one side, and press Space as it gets there; press Space again the next time it gets back to the same side.</source>
        <translation>Osserva un estremo dell’oscillazione, l’istante in cui il pendolo si ferma da una parte, e premi Spazio quando ci arriva; premi di nuovo Spazio la volta successiva che torna dalla stessa parte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your reaction takes about a tenth or two of a second each time: count several periods and read their mean in the period box&apos;s tooltip, not a single result.</source>
        <translation>La tua reazione richiede ogni volta uno o due decimi di secondo: misura più periodi e leggi la loro media nel suggerimento della casella del periodo, non un singolo risultato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Or count several swings in one go and divide the time by their number.</source>
        <translation>Oppure conta più oscillazioni di seguito e dividi il tempo per il loro numero.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period → Clear the record of periods starts a new record, for instance after changing the speed.</source>
        <translation>Periodo → Cancella la serie dei periodi inizia una nuova serie, per esempio dopo aver cambiato la velocità.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What the swing is</source>
        <translation>Il modello del pendolo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pendulum&apos;s period is set by the speed alone: it does not depend on the amplitude, as for a real pendulum at small deviations, and not on the frame interval.</source>
        <translation>Il periodo del pendolo dipende solo dalla velocità: non dipende dall’ampiezza, come per un pendolo vero a piccole deviazioni, né dall’intervallo tra fotogrammi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The damping is linear: the amplitude shrinks by the same amount every second, whatever the frame interval, in a straight line until the pendulum stops.</source>
        <translation>Lo smorzamento è lineare: l’ampiezza diminuisce della stessa quantità ogni secondo, qualunque sia l’intervallo tra fotogrammi, in modo uniforme finché il pendolo si ferma.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is one picture per whole degree, 41 in all. At 20° the pendulum passes 80 degrees in one period (to one side, back, to the other side and back): at speed 28, about 45 a second. Above about 45 frames per second, frames repeat a picture already shown, most of all near the turning points, where the pendulum is slowest.</source>
        <translation>C’è un’immagine per ogni grado intero, 41 in tutto. A 20° il pendolo percorre 80 gradi in un periodo (da una parte, indietro, dall’altra parte e indietro): a velocità 28, circa 45 gradi al secondo. Sopra circa 45 fotogrammi al secondo la stessa immagine compare più volte di seguito, soprattutto vicino agli estremi, dove il pendolo è più lento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing is stored: the record of periods lasts until the program ends.</source>
        <translation>Non viene salvato nulla: la serie dei periodi dura finché il programma non si chiude.</translation>
    </message>
</context>
<context>
    <name>LinuxFolderLock</name>
    <message>
        <location filename="../src/platform/linux/LinuxFolderLock.cpp" line="+71"/>
        <source>no folder of the user&apos;s own for the lock (neither XDG_RUNTIME_DIR nor HOME)</source>
        <translation>nessuna cartella propria dell’utente per il blocco (né XDG_RUNTIME_DIR né HOME)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot use %1 for the lock: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile usare %1 per il blocco: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a folder of the user&apos;s alone; refusing it for the lock</source>
        <translation>%1 non è una cartella del solo utente; rifiutata per il blocco</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot look at the working folder: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossibile esaminare la cartella di lavoro: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>cannot open the lock file %1: %2</source>
        <extracomment>%1 is the lock file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile aprire il file di blocco %1: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot lock %1: %2</source>
        <extracomment>%1 is the lock file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile bloccare %1: %2</translation>
    </message>
</context>
<context>
    <name>LinuxProcessLauncher</name>
    <message>
        <location filename="../src/platform/linux/LinuxProcessLauncher.cpp" line="+436"/>
        <source>cannot start %1 from memory (%2) nor from a private copy (%3)</source>
        <extracomment>%1 is a program&apos;s name, %2 and %3 the system&apos;s reasons for each way of starting it.</extracomment>
        <translation>impossibile avviare %1 né dalla memoria (%2) né da una copia privata (%3)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot start %1: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile avviare %1: %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/shell/FatalReport.cpp" line="+6"/>
        <source>&quot;It is a good day to die.&quot; (с)</source>
        <extracomment>The header of every error box, a quotation; &quot;(с)&quot; with the Cyrillic letter es.</extracomment>
        <translation>«Oggi è un buon giorno per morire.» (с)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> The program will be closed.</source>
        <translation> Il programma verrà chiuso.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 is not original.</source>
        <extracomment>%1: the data archive&apos;s file name. &quot;Original&quot;: the archive is not the one the program shipped with.</extracomment>
        <translation>Il file %1 non è l’originale.</translation>
    </message>
    <message>
        <location filename="../src/shell/FatalReport.h" line="+14"/>
        <source>The program is already running.</source>
        <translation>Il programma è già in esecuzione.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphic files of movement of a pendulum are not found.</source>
        <extracomment>The frame pictures of the swing.</extracomment>
        <translation>Impossibile trovare le immagini del moto del pendolo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file of prompt is not found.</source>
        <extracomment>The help picture shown behind the hot-key help.</extracomment>
        <translation>Impossibile trovare l’immagine della guida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files of graphic images are not found.</source>
        <extracomment>The icons and pictures the data archive unpacks.</extracomment>
        <translation>Impossibile trovare i file delle immagini.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System files are not found.</source>
        <extracomment>The data archive beside the program.</extracomment>
        <translation>Impossibile trovare i file di sistema.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The working folder cannot be locked.</source>
        <translation>Impossibile bloccare la cartella di lavoro.</translation>
    </message>
</context>
<context>
    <name>PeriodReadout</name>
    <message>
        <location filename="../src/window/PeriodReadout.cpp" line="+28"/>
        <source>, mean of %1: %2 seconds</source>
        <extracomment>Said after &quot;Period 1.795 seconds&quot; from the second period counted on; %1 is how many periods, %2 their mean in seconds.</extracomment>
        <translation>, media di %1: %2 secondi</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>At speed %1 the pendulum does not swing.</source>
        <translation>A velocità %1 il pendolo non oscilla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The swing&apos;s own period at speed %1: %2 seconds.</source>
        <extracomment>%1 is the speed slider&apos;s position, %2 the period in seconds.</extracomment>
        <translation>Periodo proprio del pendolo a velocità %1: %2 secondi.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No periods counted yet.</source>
        <translation>Ancora nessun periodo misurato.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Last periods (seconds): %1.</source>
        <extracomment>%1 is a list of periods in seconds, the latest last, separated by semicolons.</extracomment>
        <translation>Ultimi periodi (secondi): %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mean of %1: %2 seconds; sample standard deviation: %3 seconds.</source>
        <extracomment>%1 is how many periods, %2 their mean, %3 their sample standard deviation, both in seconds.</extracomment>
        <translation>Media di %1: %2 secondi; deviazione standard campionaria: %3 secondi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mean of 1: %1 seconds.</source>
        <translation>Media di 1: %1 secondi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The mean equals the swing&apos;s own period.</source>
        <translation>La media coincide con il periodo proprio del pendolo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mean is %1 % above the swing&apos;s own period.</source>
        <extracomment>%1 is a percentage with one decimal.</extracomment>
        <translation>La media è superiore del %1% al periodo proprio del pendolo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mean is %1 % below the swing&apos;s own period.</source>
        <translation>La media è inferiore del %1% al periodo proprio del pendolo.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../src/shell/Session.cpp" line="+16"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>SliderTable</name>
    <message>
        <location filename="../src/window/SliderTable.cpp" line="+16"/>
        <source>Corner: </source>
        <extracomment>Status text of the deviation slider: &quot;Corner&quot; is the angle of deviation, not a corner.</extracomment>
        <translation>Angolo: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed: </source>
        <translation>Velocità: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Relative speed, 0 to 100: </source>
        <extracomment>What a screen reader hears before the speed slider&apos;s value.</extracomment>
        <translation>Velocità relativa, da 0 a 100: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FPS: </source>
        <extracomment>Frames per second.</extracomment>
        <translation>FPS: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Milliseconds between frames, 1 to 200; frames per second: </source>
        <extracomment>What a screen reader hears before the frame-interval slider&apos;s frames per second.</extracomment>
        <translation>Millisecondi tra due fotogrammi, da 1 a 200; fotogrammi al secondo: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Factor of attenuation: </source>
        <extracomment>The damping factor.</extracomment>
        <translation>Coefficiente di smorzamento: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Damping, 0 to 2000: </source>
        <extracomment>What a screen reader hears before the damping slider&apos;s value.</extracomment>
        <translation>Smorzamento, da 0 a 2000: </translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 (rec. %2)</source>
        <extracomment>A slider&apos;s tooltip: its value, then the recommended value (&quot;rec.&quot; for recommended).</extracomment>
        <translation>%1 (consigl. %2)</translation>
    </message>
</context>
<context>
    <name>SystemHelp</name>
    <message>
        <location filename="../src/platform/linux/LinuxSystemHelp.cpp" line="+8"/>
        <source>The program works in its current folder, which must hold its data archive
Data.qlx: it unpacks the pictures into data/ at start and removes them at
exit. The installed command zavirel starts it in a folder of your own,
$XDG_DATA_HOME/zavirel (~/.local/share/zavirel by default).
</source>
        <extracomment>Part of the answer to zavirel --help: where the program works.</extracomment>
        <translation>Il programma lavora nella sua cartella corrente, che deve contenere il suo
archivio di dati Data.qlx: all’avvio estrae le immagini in data/ e all’uscita
le elimina. Il comando installato zavirel lo avvia in una cartella tutta tua,
$XDG_DATA_HOME/zavirel (~/.local/share/zavirel se non impostata).
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The manual: man zavirel
</source>
        <extracomment>The last line of the answer to zavirel --help.</extracomment>
        <translation>Il manuale: man zavirel
</translation>
    </message>
    <message>
        <location filename="../src/platform/windows/WindowsSystemHelp.cpp" line="+8"/>
        <source>The program works in its current folder, which must hold its data archive
Data.qlx: it unpacks the pictures into data\ at start and removes them at
exit. Keep zavirel.exe with everything that came beside it (Data.qlx, the
DLLs, the platforms and styles folders). Installed, it works in
%LOCALAPPDATA%\Programs\Zavirel, where its Start-menu entry starts it.
</source>
        <extracomment>Part of the answer to zavirel --help: where the program works.</extracomment>
        <translation>Il programma lavora nella sua cartella corrente, che deve contenere il suo
archivio di dati Data.qlx: all’avvio estrae le immagini in data\ e all’uscita
le elimina. Tieni zavirel.exe con tutto ciò che lo accompagnava (Data.qlx, le
DLL, le cartelle platforms e styles). Installato, lavora in
%LOCALAPPDATA%\Programs\Zavirel, da dove lo avvia la sua voce del menu Start.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More: README.txt beside zavirel.exe
</source>
        <extracomment>The last line of the answer to zavirel --help.</extracomment>
        <translation>Altro: README.txt accanto a zavirel.exe
</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../resources/TfrmMain.ui"/>
        <source>For automatic adjustment of quantity of the staff in a second it is necessary to use a flag &quot;Set FPS &quot;. If the flag for a long time does not vanish, optimum variant FPS is not found.</source>
        <extracomment>Help on the picture. &quot;Quantity of the staff in a second&quot; means frames per second; &quot;Set FPS&quot; is the check box of that name; the flag is that check box.</extracomment>
        <translation>Per regolare da sé i fotogrammi al secondo, spunta la casella «FPS&#xa0;auto». Se la spunta non scompare per molto tempo, non è stato trovato un valore ottimale.</translation>
    </message>
    <message>
        <location/>
        <source>To exit the program - &quot;Escape&quot;</source>
        <translation>Uscire dal programma – «Esc»</translation>
    </message>
    <message>
        <location/>
        <source>To start/stop a pendulum - &quot;Enter&quot;</source>
        <translation>Avviare/fermare il pendolo – «Invio»</translation>
    </message>
    <message>
        <location/>
        <source>To start/stop the counter of the period - &quot;Space&quot;</source>
        <translation>Avviare/fermare il contatore del periodo – «Spazio»</translation>
    </message>
    <message>
        <location/>
        <source>&quot;Hot keys&quot;:</source>
        <extracomment>The heading of the hot-key help on the picture.</extracomment>
        <translation>Tasti rapidi:</translation>
    </message>
    <message>
        <location/>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location/>
        <source>The maximal deviation (degrees)</source>
        <translation>Deviazione massima (gradi)</translation>
    </message>
    <message>
        <location/>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <location/>
        <source>FPS</source>
        <extracomment>Frames per second (the frame-interval slider).</extracomment>
        <translation>Fotogrammi al secondo</translation>
    </message>
    <message>
        <location/>
        <source>Factor of attenuation</source>
        <extracomment>The damping factor.</extracomment>
        <translation>Coefficiente di smorzamento</translation>
    </message>
    <message>
        <location/>
        <source>Frame interval</source>
        <extracomment>Time between two frames of the animation.</extracomment>
        <translation>Intervallo tra fotogrammi</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Set FPS</source>
        <extracomment>Check box: search by itself for the frames per second the machine keeps up with. Narrow: about 12 characters.</extracomment>
        <translation>FPS &amp;auto</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Delay</source>
        <extracomment>Check box: damping on (the swing dies down); not lag. Narrow: about 12 characters.</extracomment>
        <translation>&amp;Smorzamento</translation>
    </message>
    <message>
        <location/>
        <source>Parameters</source>
        <translation>Misure</translation>
    </message>
    <message>
        <location/>
        <source>The true deviation (degrees)</source>
        <extracomment>The angle the pendulum shows now.</extracomment>
        <translation>Deviazione attuale (gradi)</translation>
    </message>
    <message>
        <location/>
        <source>The period (seconds)</source>
        <translation>Periodo (secondi)</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/window/Main.cpp" line="+150"/>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Move</source>
        <extracomment>Menu of the pendulum: start and stop its swing.</extracomment>
        <translation>&amp;Pendolo</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Period</source>
        <extracomment>Menu of the period counter (stopwatch for the swing&apos;s period).</extracomment>
        <translation>Pe&amp;riodo</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/window/Main.cpp" line="-45"/>
        <source>To start the counter</source>
        <translation>Avvia il contatore</translation>
    </message>
    <message>
        <location filename="../src/window/Main.cpp" line="+5"/>
        <source>Period %1 second</source>
        <extracomment>Spoken by a screen reader: the measured period of the swing, %1 its seconds.</extracomment>
        <translation>Periodo: %1 secondo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Period %1 seconds</source>
        <translation>Periodo: %1 secondi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calc.</source>
        <extracomment>The period box while the counter runs (&quot;calculating&quot;); the box is narrow: 5 characters at most.</extracomment>
        <translation>Misura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To stop the counter</source>
        <translation>Ferma il contatore</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Counting the period</source>
        <extracomment>Spoken by a screen reader as the period counter starts.</extracomment>
        <translation>Misura del periodo</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Pendulum stopped</source>
        <extracomment>Spoken by a screen reader.</extracomment>
        <translation>Pendolo fermo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pendulum swings</source>
        <extracomment>Spoken by a screen reader.</extracomment>
        <translation>Il pendolo oscilla</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Delay of %1 steps!</source>
        <extracomment>Status text: the frames are late, by %1 frame intervals (&quot;Delay&quot; here is lag, not damping).</extracomment>
        <translation>Ritardo di %1 fotogrammi!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calculation fps, result: %1</source>
        <extracomment>Status text: the automatic search for the frame rate has ended; %1 frames per second.</extracomment>
        <translation>Calcolo degli FPS terminato, risultato: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Set FPS not checked</source>
        <translation>FPS auto non selezionata</translation>
    </message>
    <message>
        <location filename="../src/window/MainForm.cpp" line="+33"/>
        <source>Zavirel %1 — a damped pendulum, drawn frame by frame</source>
        <extracomment>The status bar at start; %1 the version.</extracomment>
        <translation>Zavirel %1 — un pendolo smorzato, disegnato fotogramma per fotogramma</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hot keys: Enter starts and stops the pendulum, Space starts and stops the period counter, Escape ends the program.</source>
        <extracomment>Spoken by a screen reader as the window opens.</extracomment>
        <translation>Tasti rapidi: Invio avvia e ferma il pendolo, Spazio avvia e ferma il contatore del periodo, Esc chiude il programma.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Frames on time</source>
        <extracomment>Status text and speech: the lag has ended.</extracomment>
        <translation>Fotogrammi di nuovo puntuali</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Messages</source>
        <extracomment>The caption of the status bar&apos;s first panel, before the messages.</extracomment>
        <translation>Messaggi</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Pendulum</source>
        <extracomment>The name a screen reader gives the picture of the pendulum.</extracomment>
        <translation>Pendolo</translation>
    </message>
    <message>
        <location filename="../resources/TfrmMain.ui"/>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <location/>
        <source>Clear the record of periods</source>
        <translation>Cancella la serie dei periodi</translation>
    </message>
    <message>
        <location/>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <location/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/window/MainClassroom.cpp" line="+46"/>
        <source>About Zavirel</source>
        <translation>Informazioni su Zavirel</translation>
    </message>
    <message>
        <location filename="../src/window/MainClassroom.cpp" line="-14"/>
        <source>Record of periods cleared</source>
        <translation>Serie dei periodi cancellata</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Zavirel %1
A damped pendulum, drawn frame by frame.
Licence: MIT
Qt %2</source>
        <extracomment>%1 is the version, %2 the version of Qt the program runs on.</extracomment>
        <translation>Zavirel %1
Un pendolo smorzato, disegnato fotogramma per fotogramma.
Licenza: MIT
Qt %2</translation>
    </message>
</context>
<context>
    <name>UnpackerStart</name>
    <message>
        <location filename="../src/datafolder/UnpackerStart.cpp" line="+47"/>
        <source>It is not enough space for unpacking of data(It is necessary %1 more byte).</source>
        <extracomment>%1: how many bytes more the disk must have free.</extracomment>
        <translation>Spazio insufficiente per estrarre i dati (servono altri %1 byte).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are the data archive&apos;s file names, %3 the system&apos;s reason.</extracomment>
        <translation>impossibile rinominare %1 in %2: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot start %1: its checked copy could not be kept</source>
        <extracomment>%1 is the data archive&apos;s file name.</extracomment>
        <translation>impossibile avviare %1: non è stato possibile conservarne la copia verificata</translation>
    </message>
</context>
<context>
    <name>UnpackingWait</name>
    <message>
        <location filename="../src/datafolder/UnpackingWait.cpp" line="+63"/>
        <source>the unpacking did not finish within %1 s</source>
        <translation>l&apos;estrazione non è terminata entro %1 s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the unpacker ended on signal %1</source>
        <translation>il programma di estrazione è terminato per il segnale %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the unpacker ended with status %1</source>
        <translation>il programma di estrazione è terminato con lo stato %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the unpacker ended before the last file was out</source>
        <translation>il programma di estrazione è terminato prima di estrarre l&apos;ultimo file</translation>
    </message>
</context>
</TS>
