<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Aufruf: zavirel [--help | --version | --projector]

Zeigt in einem Fenster ein animiertes, gedämpftes Pendel: 41 Bilder, eines je
Grad Auslenkung, nach der Uhr ausgewählt. Schieberegler stellen die
Auslenkung, die Geschwindigkeit, das Bildintervall und die Dämpfung ein;
Enter startet und stoppt das Pendel, die Leertaste den Periodenzähler, Escape
beendet das Programm.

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
  --help       diesen Text anzeigen und beenden
  --version    die Version anzeigen und beenden
  --projector  das Fenster doppelt so groß zeigen, oder so groß, wie es auf
               den Bildschirm passt: für einen Beamer oder großen Bildschirm

</translation>
    </message>
</context>
<context>
    <name>DataStartUp</name>
    <message>
        <location filename="../src/datafolder/DataStartUp.cpp" line="+28"/>
        <source>%1 is another user&apos;s; Zavirel runs, shows and deletes only what is the user&apos;s own</source>
        <translation>%1 gehört einem anderen Benutzer; Zavirel startet, zeigt und löscht nur, was dem Benutzer selbst gehört</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 may be written to by other users; Zavirel runs, shows and deletes only what is the user&apos;s own and no one else may change</source>
        <translation>%1 ist für andere Benutzer beschreibbar; Zavirel startet, zeigt und löscht nur, was dem Benutzer selbst gehört und niemand sonst ändern kann</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>the working folder %1</source>
        <translation>der Arbeitsordner %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/window/HelpWindow.cpp" line="+30"/>
        <location line="+2"/>
        <source>Zavirel Help</source>
        <translation>Zavirel-Hilfe</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The controls</source>
        <translation>Die Bedienelemente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximal deviation: the swing&apos;s amplitude in degrees, 0 to 20.</source>
        <translation>Maximale Auslenkung: die Amplitude der Schwingung in Grad, 0 bis 20.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed: a number from 0 to 100 that alone sets the swing&apos;s period; the period in seconds is 2π × 8 / speed (1.795 seconds at 28). The speed slider&apos;s description and the period box&apos;s tooltip tell the period for the speed set now.</source>
        <translation>Geschwindigkeit: eine Zahl von 0 bis 100, die allein die Periodendauer bestimmt; die Periodendauer in Sekunden ist 2π × 8 / Geschwindigkeit (1,795 Sekunden bei 28). Die Beschreibung des Geschwindigkeitsreglers und der Tooltip des Periodenfelds nennen die Periodendauer für die eingestellte Geschwindigkeit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FPS: the milliseconds between two frames, 1 to 200; its tooltip shows the frames per second, 1000 divided by that number (25 at 40).</source>
        <translation>Bilder pro Sekunde: die Millisekunden zwischen zwei Bildern, 1 bis 200; der Tooltip des Reglers zeigt die Bilder pro Sekunde, 1000 geteilt durch diese Zahl (25 bei 40).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set FPS: while checked, the program looks for the shortest frame interval your machine keeps up with, and unchecks it when it has found one.</source>
        <translation>Auto-FPS: Solange das Häkchen gesetzt ist, sucht das Programm das kürzeste Bildintervall, bei dem Ihr Rechner mithält, und entfernt das Häkchen, sobald es eines gefunden hat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Factor of attenuation: how fast the damping takes the amplitude away, 0 to 2000.</source>
        <translation>Dämpfungsfaktor: wie schnell die Dämpfung die Amplitude abbaut, 0 bis 2000.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay: while checked, the swing is damped and stops by itself; unchecked, it swings at the same amplitude for ever.</source>
        <translation>Dämpfung: Mit Häkchen wird die Schwingung gedämpft und kommt von selbst zur Ruhe; ohne Häkchen schwingt das Pendel immer mit derselben Amplitude weiter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The true deviation: the deviation shown now, in degrees.</source>
        <translation>Aktuelle Auslenkung: die gerade gezeigte Auslenkung in Grad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The period (seconds): the last period counted with Space, in seconds. Its tooltip gives the last ten periods, their mean, their sample standard deviation and how far the mean lies from the swing&apos;s own period, in percent.</source>
        <translation>Periodendauer (Sekunden): die letzte mit der Leertaste gemessene Periodendauer in Sekunden. Der Tooltip des Felds nennt die letzten zehn Perioden, ihren Mittelwert, ihre Standardabweichung (Stichprobe) und wie weit der Mittelwert in Prozent von der Eigenperiode des Pendels abweicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start and Exit: start or stop the pendulum; end the program.</source>
        <translation>Start und Beenden: das Pendel starten oder anhalten; das Programm beenden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The keys</source>
        <translation>Die Tasten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter: start or stop the pendulum.</source>
        <translation>Enter: das Pendel starten oder anhalten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space: start or stop the period counter.</source>
        <translation>Leertaste: den Periodenzähler starten oder anhalten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Escape: end the program (in this help window: close the help).</source>
        <translation>Escape: das Programm beenden (in diesem Hilfefenster: die Hilfe schließen).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1: this help.</source>
        <translation>F1: diese Hilfe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On a slider: the arrow keys move it by one step, Page Up and Page Down by a larger step, Home and End to its ends; r puts it back to its recommended value.</source>
        <translation>Auf einem Schieberegler: Die Pfeiltasten bewegen ihn um einen Schritt, Bild auf und Bild ab um einen größeren Schritt, Pos1 und Ende an seine Enden; r setzt ihn auf den empfohlenen Wert zurück.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt+S: the check box Set FPS; Alt+D: the check box Delay.</source>
        <translation>Alt+A: das Kontrollkästchen Auto-FPS; Alt+M: das Kontrollkästchen Dämpfung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt+F, Alt+M, Alt+P and Alt+H open the menus File, Move, Period and Help.</source>
        <translation>Alt+D, Alt+P, Alt+R und Alt+H öffnen die Menüs Datei, Pendel, Periode und Hilfe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves from control to control.</source>
        <translation>Tab springt von Bedienelement zu Bedienelement.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timing a period well</source>
        <translation>Eine Periode gut messen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Watch one turning point, the moment the pendulum stands still at one side, and press Space as it gets there; press Space again the next time it gets back to the same side.</source>
        <translation>Beobachten Sie einen Umkehrpunkt, den Moment, in dem das Pendel auf einer Seite stillsteht, und drücken Sie die Leertaste, wenn es dort ankommt; drücken Sie sie erneut, wenn es das nächste Mal auf dieselbe Seite zurückkommt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your reaction takes about a tenth or two of a second each time: count several periods and read their mean in the period box&apos;s tooltip, not a single result.</source>
        <translation>Ihre Reaktion kostet jedes Mal etwa ein bis zwei Zehntelsekunden: Messen Sie mehrere Perioden und lesen Sie ihren Mittelwert im Tooltip des Periodenfelds ab, nicht ein einzelnes Ergebnis.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Or count several swings in one go and divide the time by their number.</source>
        <translation>Oder messen Sie mehrere Schwingungen am Stück und teilen Sie die Zeit durch ihre Anzahl.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period → Clear the record of periods starts a new record, for instance after changing the speed.</source>
        <translation>Periode → Messreihe löschen beginnt eine neue Messreihe, etwa nachdem Sie die Geschwindigkeit geändert haben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What the swing is</source>
        <translation>Über die Schwingung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pendulum&apos;s period is set by the speed alone: it does not depend on the amplitude, as for a real pendulum at small deviations, and not on the frame interval.</source>
        <translation>Die Periodendauer des Pendels hängt allein von der Geschwindigkeit ab: nicht von der Amplitude, wie bei einem echten Pendel bei kleinen Auslenkungen, und nicht vom Bildintervall.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The damping is linear: the amplitude shrinks by the same amount every second, whatever the frame interval, in a straight line until the pendulum stops.</source>
        <translation>Die Dämpfung ist linear: Die Amplitude nimmt in jeder Sekunde um denselben Betrag ab, unabhängig vom Bildintervall, gleichmäßig, bis das Pendel stillsteht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is one picture per whole degree, 41 in all. At 20° the pendulum passes 80 degrees in one period (to one side, back, to the other side and back): at speed 28, about 45 a second. Above about 45 frames per second, frames repeat a picture already shown, most of all near the turning points, where the pendulum is slowest.</source>
        <translation>Es gibt ein Bild je ganzem Grad, 41 insgesamt. Bei 20° legt das Pendel in einer Periode 80 Grad zurück (zur einen Seite, zurück, zur anderen Seite und zurück): bei Geschwindigkeit 28 etwa 45 Grad pro Sekunde. Bei mehr als etwa 45 Bildern pro Sekunde erscheint dasselbe Bild mehrmals hintereinander, vor allem nahe den Umkehrpunkten, wo das Pendel am langsamsten ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing is stored: the record of periods lasts until the program ends.</source>
        <translation>Nichts wird gespeichert: Die Messreihe besteht nur, bis das Programm endet.</translation>
    </message>
</context>
<context>
    <name>LinuxFolderLock</name>
    <message>
        <location filename="../src/platform/linux/LinuxFolderLock.cpp" line="+71"/>
        <source>no folder of the user&apos;s own for the lock (neither XDG_RUNTIME_DIR nor HOME)</source>
        <translation>kein eigener Ordner des Benutzers für die Sperre (weder XDG_RUNTIME_DIR noch HOME)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot use %1 for the lock: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht für die Sperre verwendet werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a folder of the user&apos;s alone; refusing it for the lock</source>
        <translation>%1 ist kein Ordner, der allein dem Benutzer gehört; für die Sperre abgelehnt</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot look at the working folder: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>der Arbeitsordner lässt sich nicht abfragen: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>cannot open the lock file %1: %2</source>
        <extracomment>%1 is the lock file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>die Sperrdatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot lock %1: %2</source>
        <extracomment>%1 is the lock file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
</context>
<context>
    <name>LinuxProcessLauncher</name>
    <message>
        <location filename="../src/platform/linux/LinuxProcessLauncher.cpp" line="+436"/>
        <source>cannot start %1 from memory (%2) nor from a private copy (%3)</source>
        <extracomment>%1 is a program&apos;s name, %2 and %3 the system&apos;s reasons for each way of starting it.</extracomment>
        <translation>%1 kann weder aus dem Speicher (%2) noch aus einer privaten Kopie (%3) gestartet werden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot start %1: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/shell/FatalReport.cpp" line="+6"/>
        <source>&quot;It is a good day to die.&quot; (с)</source>
        <extracomment>The header of every error box, a quotation; &quot;(с)&quot; with the Cyrillic letter es.</extracomment>
        <translation>„Heute ist ein guter Tag zum Sterben.“ (с)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> The program will be closed.</source>
        <translation> Das Programm wird beendet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 is not original.</source>
        <extracomment>%1: the data archive&apos;s file name. &quot;Original&quot;: the archive is not the one the program shipped with.</extracomment>
        <translation>Die Datei %1 ist nicht das Original.</translation>
    </message>
    <message>
        <location filename="../src/shell/FatalReport.h" line="+14"/>
        <source>The program is already running.</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphic files of movement of a pendulum are not found.</source>
        <extracomment>The frame pictures of the swing.</extracomment>
        <translation>Die Bilder der Pendelbewegung wurden nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file of prompt is not found.</source>
        <extracomment>The help picture shown behind the hot-key help.</extracomment>
        <translation>Das Hilfebild wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files of graphic images are not found.</source>
        <extracomment>The icons and pictures the data archive unpacks.</extracomment>
        <translation>Die Bilddateien wurden nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System files are not found.</source>
        <extracomment>The data archive beside the program.</extracomment>
        <translation>Die Systemdateien wurden nicht gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The working folder cannot be locked.</source>
        <translation>Der Arbeitsordner kann nicht gesperrt werden.</translation>
    </message>
</context>
<context>
    <name>PeriodReadout</name>
    <message>
        <location filename="../src/window/PeriodReadout.cpp" line="+28"/>
        <source>, mean of %1: %2 seconds</source>
        <extracomment>Said after &quot;Period 1.795 seconds&quot; from the second period counted on; %1 is how many periods, %2 their mean in seconds.</extracomment>
        <translation>, Mittelwert aus %1: %2 Sekunden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>At speed %1 the pendulum does not swing.</source>
        <translation>Bei Geschwindigkeit %1 schwingt das Pendel nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The swing&apos;s own period at speed %1: %2 seconds.</source>
        <extracomment>%1 is the speed slider&apos;s position, %2 the period in seconds.</extracomment>
        <translation>Eigenperiode des Pendels bei Geschwindigkeit %1: %2 Sekunden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No periods counted yet.</source>
        <translation>Noch keine Periode gemessen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Last periods (seconds): %1.</source>
        <extracomment>%1 is a list of periods in seconds, the latest last, separated by semicolons.</extracomment>
        <translation>Letzte Perioden (Sekunden): %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mean of %1: %2 seconds; sample standard deviation: %3 seconds.</source>
        <extracomment>%1 is how many periods, %2 their mean, %3 their sample standard deviation, both in seconds.</extracomment>
        <translation>Mittelwert aus %1: %2 Sekunden; Standardabweichung der Stichprobe: %3 Sekunden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mean of 1: %1 seconds.</source>
        <translation>Mittelwert aus 1: %1 Sekunden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The mean equals the swing&apos;s own period.</source>
        <translation>Der Mittelwert entspricht der Eigenperiode des Pendels.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mean is %1 % above the swing&apos;s own period.</source>
        <extracomment>%1 is a percentage with one decimal.</extracomment>
        <translation>Der Mittelwert liegt %1 % über der Eigenperiode des Pendels.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mean is %1 % below the swing&apos;s own period.</source>
        <translation>Der Mittelwert liegt %1 % unter der Eigenperiode des Pendels.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../src/shell/Session.cpp" line="+16"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>SliderTable</name>
    <message>
        <location filename="../src/window/SliderTable.cpp" line="+16"/>
        <source>Corner: </source>
        <extracomment>Status text of the deviation slider: &quot;Corner&quot; is the angle of deviation, not a corner.</extracomment>
        <translation>Winkel: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed: </source>
        <translation>Geschwindigkeit: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Relative speed, 0 to 100: </source>
        <extracomment>What a screen reader hears before the speed slider&apos;s value.</extracomment>
        <translation>Relative Geschwindigkeit, 0 bis 100: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FPS: </source>
        <extracomment>Frames per second.</extracomment>
        <translation>Bilder/s: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Milliseconds between frames, 1 to 200; frames per second: </source>
        <extracomment>What a screen reader hears before the frame-interval slider&apos;s frames per second.</extracomment>
        <translation>Millisekunden zwischen zwei Bildern, 1 bis 200; Bilder pro Sekunde: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Factor of attenuation: </source>
        <extracomment>The damping factor.</extracomment>
        <translation>Dämpfungsfaktor: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Damping, 0 to 2000: </source>
        <extracomment>What a screen reader hears before the damping slider&apos;s value.</extracomment>
        <translation>Dämpfung, 0 bis 2000: </translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 (rec. %2)</source>
        <extracomment>A slider&apos;s tooltip: its value, then the recommended value (&quot;rec.&quot; for recommended).</extracomment>
        <translation>%1 (empf. %2)</translation>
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
        <translation>Das Programm arbeitet in seinem aktuellen Ordner, in dem sein Datenarchiv
Data.qlx liegen muss: Beim Start entpackt es die Bilder nach data/, beim
Beenden löscht es sie wieder. Der installierte Befehl zavirel startet es in
einem eigenen Ordner, $XDG_DATA_HOME/zavirel (sonst ~/.local/share/zavirel).
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The manual: man zavirel
</source>
        <extracomment>The last line of the answer to zavirel --help.</extracomment>
        <translation>Das Handbuch: man zavirel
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
        <translation>Das Programm arbeitet in seinem aktuellen Ordner, in dem sein Datenarchiv
Data.qlx liegen muss: Beim Start entpackt es die Bilder nach data\, beim
Beenden löscht es sie wieder. Lassen Sie zavirel.exe bei allem, was mit ihm
kam (Data.qlx, die DLLs, die Ordner platforms und styles). Installiert
arbeitet es in %LOCALAPPDATA%\Programs\Zavirel, wo sein Eintrag im
Startmenü es startet.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More: README.txt beside zavirel.exe
</source>
        <extracomment>The last line of the answer to zavirel --help.</extracomment>
        <translation>Mehr: README.txt neben zavirel.exe
</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../resources/TfrmMain.ui"/>
        <source>For automatic adjustment of quantity of the staff in a second it is necessary to use a flag &quot;Set FPS &quot;. If the flag for a long time does not vanish, optimum variant FPS is not found.</source>
        <extracomment>Help on the picture. &quot;Quantity of the staff in a second&quot; means frames per second; &quot;Set FPS&quot; is the check box of that name; the flag is that check box.</extracomment>
        <translation>Damit sich die Bildrate von selbst einstellt, setzen Sie das Häkchen „Auto-FPS“. Verschwindet das Häkchen lange nicht, wurde keine passende Bildrate gefunden.</translation>
    </message>
    <message>
        <location/>
        <source>To exit the program - &quot;Escape&quot;</source>
        <translation>Programm beenden – „Escape“</translation>
    </message>
    <message>
        <location/>
        <source>To start/stop a pendulum - &quot;Enter&quot;</source>
        <translation>Pendel starten/anhalten – „Enter“</translation>
    </message>
    <message>
        <location/>
        <source>To start/stop the counter of the period - &quot;Space&quot;</source>
        <translation>Periodenzähler starten/anhalten – „Leertaste“</translation>
    </message>
    <message>
        <location/>
        <source>&quot;Hot keys&quot;:</source>
        <extracomment>The heading of the hot-key help on the picture.</extracomment>
        <translation>Tastenkürzel:</translation>
    </message>
    <message>
        <location/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location/>
        <source>The maximal deviation (degrees)</source>
        <translation>Maximale Auslenkung (Grad)</translation>
    </message>
    <message>
        <location/>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location/>
        <source>FPS</source>
        <extracomment>Frames per second (the frame-interval slider).</extracomment>
        <translation>Bilder pro Sekunde</translation>
    </message>
    <message>
        <location/>
        <source>Factor of attenuation</source>
        <extracomment>The damping factor.</extracomment>
        <translation>Dämpfungsfaktor</translation>
    </message>
    <message>
        <location/>
        <source>Frame interval</source>
        <extracomment>Time between two frames of the animation.</extracomment>
        <translation>Bildintervall</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Set FPS</source>
        <extracomment>Check box: search by itself for the frames per second the machine keeps up with. Narrow: about 12 characters.</extracomment>
        <translation>&amp;Auto-FPS</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Delay</source>
        <extracomment>Check box: damping on (the swing dies down); not lag. Narrow: about 12 characters.</extracomment>
        <translation>Dä&amp;mpfung</translation>
    </message>
    <message>
        <location/>
        <source>Parameters</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <location/>
        <source>The true deviation (degrees)</source>
        <extracomment>The angle the pendulum shows now.</extracomment>
        <translation>Aktuelle Auslenkung (Grad)</translation>
    </message>
    <message>
        <location/>
        <source>The period (seconds)</source>
        <translation>Periodendauer (Sekunden)</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/window/Main.cpp" line="+150"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Move</source>
        <extracomment>Menu of the pendulum: start and stop its swing.</extracomment>
        <translation>&amp;Pendel</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Period</source>
        <extracomment>Menu of the period counter (stopwatch for the swing&apos;s period).</extracomment>
        <translation>Pe&amp;riode</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/window/Main.cpp" line="-45"/>
        <source>To start the counter</source>
        <translation>Zähler starten</translation>
    </message>
    <message>
        <location filename="../src/window/Main.cpp" line="+5"/>
        <source>Period %1 second</source>
        <extracomment>Spoken by a screen reader: the measured period of the swing, %1 its seconds.</extracomment>
        <translation>Periodendauer %1 Sekunde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Period %1 seconds</source>
        <translation>Periodendauer %1 Sekunden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calc.</source>
        <extracomment>The period box while the counter runs (&quot;calculating&quot;); the box is narrow: 5 characters at most.</extracomment>
        <translation>Läuft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To stop the counter</source>
        <translation>Zähler anhalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Counting the period</source>
        <extracomment>Spoken by a screen reader as the period counter starts.</extracomment>
        <translation>Die Periode wird gemessen</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Pendulum stopped</source>
        <extracomment>Spoken by a screen reader.</extracomment>
        <translation>Pendel angehalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pendulum swings</source>
        <extracomment>Spoken by a screen reader.</extracomment>
        <translation>Pendel schwingt</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Delay of %1 steps!</source>
        <extracomment>Status text: the frames are late, by %1 frame intervals (&quot;Delay&quot; here is lag, not damping).</extracomment>
        <translation>Verzögerung um %1 Bilder!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calculation fps, result: %1</source>
        <extracomment>Status text: the automatic search for the frame rate has ended; %1 frames per second.</extracomment>
        <translation>Bildrate ermittelt, Ergebnis: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Set FPS not checked</source>
        <translation>Auto-FPS nicht markiert</translation>
    </message>
    <message>
        <location filename="../src/window/MainForm.cpp" line="+33"/>
        <source>Zavirel %1 — a damped pendulum, drawn frame by frame</source>
        <extracomment>The status bar at start; %1 the version.</extracomment>
        <translation>Zavirel %1 — ein gedämpftes Pendel, Bild für Bild gezeichnet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hot keys: Enter starts and stops the pendulum, Space starts and stops the period counter, Escape ends the program.</source>
        <extracomment>Spoken by a screen reader as the window opens.</extracomment>
        <translation>Tastenkürzel: Enter startet und stoppt das Pendel, die Leertaste startet und stoppt den Periodenzähler, Escape beendet das Programm.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Frames on time</source>
        <extracomment>Status text and speech: the lag has ended.</extracomment>
        <translation>Bilder wieder pünktlich</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Messages</source>
        <extracomment>The caption of the status bar&apos;s first panel, before the messages.</extracomment>
        <translation>Meldungen</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Pendulum</source>
        <extracomment>The name a screen reader gives the picture of the pendulum.</extracomment>
        <translation>Pendel</translation>
    </message>
    <message>
        <location filename="../resources/TfrmMain.ui"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location/>
        <source>Clear the record of periods</source>
        <translation>Messreihe löschen</translation>
    </message>
    <message>
        <location/>
        <source>Help</source>
        <translation>Hilfe</translation>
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
        <translation>Über Zavirel</translation>
    </message>
    <message>
        <location filename="../src/window/MainClassroom.cpp" line="-14"/>
        <source>Record of periods cleared</source>
        <translation>Messreihe gelöscht</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Zavirel %1
A damped pendulum, drawn frame by frame.
Licence: MIT
Qt %2</source>
        <extracomment>%1 is the version, %2 the version of Qt the program runs on.</extracomment>
        <translation>Zavirel %1
Ein gedämpftes Pendel, Bild für Bild gezeichnet.
Lizenz: MIT
Qt %2</translation>
    </message>
</context>
<context>
    <name>UnpackerStart</name>
    <message>
        <location filename="../src/datafolder/UnpackerStart.cpp" line="+47"/>
        <source>It is not enough space for unpacking of data(It is necessary %1 more byte).</source>
        <extracomment>%1: how many bytes more the disk must have free.</extracomment>
        <translation>Nicht genug Speicherplatz zum Entpacken der Daten (es fehlen noch %1 Byte).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are the data archive&apos;s file names, %3 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot start %1: its checked copy could not be kept</source>
        <extracomment>%1 is the data archive&apos;s file name.</extracomment>
        <translation>%1 kann nicht gestartet werden: seine geprüfte Kopie konnte nicht behalten werden</translation>
    </message>
</context>
<context>
    <name>UnpackingWait</name>
    <message>
        <location filename="../src/datafolder/UnpackingWait.cpp" line="+63"/>
        <source>the unpacking did not finish within %1 s</source>
        <translation>das Entpacken war nach %1 s nicht fertig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the unpacker ended on signal %1</source>
        <translation>das Entpackprogramm endete durch Signal %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the unpacker ended with status %1</source>
        <translation>das Entpackprogramm endete mit Status %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the unpacker ended before the last file was out</source>
        <translation>das Entpackprogramm endete, bevor die letzte Datei entpackt war</translation>
    </message>
</context>
</TS>
