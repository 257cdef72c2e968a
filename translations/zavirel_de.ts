<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="+15"/>
        <source>Usage: zavirel [--help | --version]

Shows an animated, damped pendulum in a window: 41 pictures, one per degree
of deviation, picked by the clock. Sliders set the deviation, the speed, the
frame interval and the damping; Enter starts and stops the pendulum, Space
the period counter, Escape ends the program.

The program works in its current folder, which must hold its data archive
Data.qlx: it unpacks the pictures into data/ at start and removes them at
exit. The installed command zavirel starts it in a folder of your own,
$XDG_DATA_HOME/zavirel (~/.local/share/zavirel by default).

  --help     show this text and exit
  --version  show the version and exit

The manual: man zavirel
</source>
        <extracomment>The answer to zavirel --help; keep the options and names as they are.</extracomment>
        <translation>Aufruf: zavirel [--help | --version]

Zeigt in einem Fenster ein animiertes, gedämpftes Pendel: 41 Bilder, eines je
Grad Auslenkung, nach der Uhr ausgewählt. Schieberegler stellen die
Auslenkung, die Geschwindigkeit, das Bildintervall und die Dämpfung ein;
Enter startet und stoppt das Pendel, die Leertaste den Periodenzähler, Escape
beendet das Programm.

Das Programm arbeitet in seinem aktuellen Ordner, in dem sein Datenarchiv
Data.qlx liegen muss: Beim Start entpackt es die Bilder nach data/, beim
Beenden löscht es sie wieder. Der installierte Befehl zavirel startet es in
einem eigenen Ordner, $XDG_DATA_HOME/zavirel (sonst ~/.local/share/zavirel).

  --help     diesen Text anzeigen und beenden
  --version  die Version anzeigen und beenden

Das Handbuch: man zavirel
</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/app/FatalReport.cpp" line="+6"/>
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
        <location filename="../src/app/FatalReport.h" line="+14"/>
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
    <name>Session</name>
    <message>
        <location filename="../src/app/Session.cpp" line="+16"/>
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
        <location filename="../src/window/Main.cpp" line="+174"/>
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
        <location filename="../src/window/Main.cpp" line="-43"/>
        <source>To start the counter</source>
        <translation>Zähler starten</translation>
    </message>
    <message>
        <location filename="../src/window/Main.cpp" line="+4"/>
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
        <location line="+3"/>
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
        <location line="+49"/>
        <source>Messages</source>
        <extracomment>The caption of the status bar&apos;s first panel, before the messages.</extracomment>
        <translation>Meldungen</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Pendulum</source>
        <extracomment>The name a screen reader gives the picture of the pendulum.</extracomment>
        <translation>Pendel</translation>
    </message>
</context>
<context>
    <name>UnpackerStart</name>
    <message>
        <location filename="../src/datafolder/UnpackerStart.cpp" line="+40"/>
        <source>The file %1 is not original.</source>
        <extracomment>%1: the data archive&apos;s file name. &quot;Original&quot;: the archive is not the one the program shipped with.</extracomment>
        <translation>Die Datei %1 ist nicht das Original.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It is not enough space for unpacking of data(It is necessary %1 more byte).</source>
        <extracomment>%1: how many bytes more the disk must have free.</extracomment>
        <translation>Nicht genug Speicherplatz zum Entpacken der Daten (es fehlen noch %1 Byte).</translation>
    </message>
</context>
</TS>
