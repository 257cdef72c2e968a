<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Użycie: zavirel [--help | --version]

Pokazuje w oknie animowane wahadło tłumione: 41 obrazów, po jednym na każdy
stopień wychylenia, wybieranych według zegara. Suwaki ustawiają wychylenie,
prędkość, odstęp między klatkami i tłumienie; Enter uruchamia i zatrzymuje
wahadło, Spacja licznik okresu, Escape zamyka program.

Program działa w bieżącym folderze, w którym musi leżeć jego archiwum danych
Data.qlx: przy starcie rozpakowuje obrazy do data/, a przy wyjściu je usuwa.
Zainstalowane polecenie zavirel uruchamia go we własnym folderze,
$XDG_DATA_HOME/zavirel (domyślnie ~/.local/share/zavirel).

  --help     pokaż ten tekst i zakończ
  --version  pokaż wersję i zakończ

Podręcznik: man zavirel
</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/app/FatalReport.cpp" line="+6"/>
        <source>&quot;It is a good day to die.&quot; (с)</source>
        <extracomment>The header of every error box, a quotation; &quot;(с)&quot; with the Cyrillic letter es.</extracomment>
        <translation>„Dziś jest dobry dzień, by umrzeć.” (с)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> The program will be closed.</source>
        <translation> Program zostanie zamknięty.</translation>
    </message>
    <message>
        <location filename="../src/app/FatalReport.h" line="+14"/>
        <source>The program is already running.</source>
        <translation>Program jest już uruchomiony.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphic files of movement of a pendulum are not found.</source>
        <extracomment>The frame pictures of the swing.</extracomment>
        <translation>Nie znaleziono obrazów ruchu wahadła.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file of prompt is not found.</source>
        <extracomment>The help picture shown behind the hot-key help.</extracomment>
        <translation>Nie znaleziono obrazu pomocy.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files of graphic images are not found.</source>
        <extracomment>The icons and pictures the data archive unpacks.</extracomment>
        <translation>Nie znaleziono plików obrazów.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System files are not found.</source>
        <extracomment>The data archive beside the program.</extracomment>
        <translation>Nie znaleziono plików systemowych.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The working folder cannot be locked.</source>
        <translation>Nie można zablokować folderu roboczego.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../src/app/Session.cpp" line="+16"/>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>SliderTable</name>
    <message>
        <location filename="../src/window/SliderTable.cpp" line="+16"/>
        <source>Corner: </source>
        <extracomment>Status text of the deviation slider: &quot;Corner&quot; is the angle of deviation, not a corner.</extracomment>
        <translation>Kąt: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed: </source>
        <translation>Prędkość: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Relative speed, 0 to 100: </source>
        <extracomment>What a screen reader hears before the speed slider&apos;s value.</extracomment>
        <translation>Prędkość względna, od 0 do 100: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FPS: </source>
        <extracomment>Frames per second.</extracomment>
        <translation>Klatki/s: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Milliseconds between frames, 1 to 200; frames per second: </source>
        <extracomment>What a screen reader hears before the frame-interval slider&apos;s frames per second.</extracomment>
        <translation>Milisekundy między klatkami, od 1 do 200; klatki na sekundę: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Factor of attenuation: </source>
        <extracomment>The damping factor.</extracomment>
        <translation>Współczynnik tłumienia: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Damping, 0 to 2000: </source>
        <extracomment>What a screen reader hears before the damping slider&apos;s value.</extracomment>
        <translation>Tłumienie, od 0 do 2000: </translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 (rec. %2)</source>
        <extracomment>A slider&apos;s tooltip: its value, then the recommended value (&quot;rec.&quot; for recommended).</extracomment>
        <translation>%1 (zal. %2)</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../resources/TfrmMain.ui"/>
        <source>For automatic adjustment of quantity of the staff in a second it is necessary to use a flag &quot;Set FPS &quot;. If the flag for a long time does not vanish, optimum variant FPS is not found.</source>
        <extracomment>Help on the picture. &quot;Quantity of the staff in a second&quot; means frames per second; &quot;Set FPS&quot; is the check box of that name; the flag is that check box.</extracomment>
        <translation>Aby liczba klatek na sekundę dobierała się sama, zaznacz pole „Auto&#xa0;FPS”. Jeśli zaznaczenie długo nie znika, nie udało się znaleźć najlepszej wartości.</translation>
    </message>
    <message>
        <location/>
        <source>To exit the program - &quot;Escape&quot;</source>
        <translation>Wyjście z programu – „Escape”</translation>
    </message>
    <message>
        <location/>
        <source>To start/stop a pendulum - &quot;Enter&quot;</source>
        <translation>Start/zatrzymanie wahadła – „Enter”</translation>
    </message>
    <message>
        <location/>
        <source>To start/stop the counter of the period - &quot;Space&quot;</source>
        <translation>Start/zatrzymanie licznika okresu – „Spacja”</translation>
    </message>
    <message>
        <location/>
        <source>&quot;Hot keys&quot;:</source>
        <extracomment>The heading of the hot-key help on the picture.</extracomment>
        <translation>Klawisze skrótów:</translation>
    </message>
    <message>
        <location/>
        <source>Options</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location/>
        <source>The maximal deviation (degrees)</source>
        <translation>Maksymalne wychylenie (stopnie)</translation>
    </message>
    <message>
        <location/>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <location/>
        <source>FPS</source>
        <extracomment>Frames per second (the frame-interval slider).</extracomment>
        <translation>Klatki na sekundę</translation>
    </message>
    <message>
        <location/>
        <source>Factor of attenuation</source>
        <extracomment>The damping factor.</extracomment>
        <translation>Współczynnik tłumienia</translation>
    </message>
    <message>
        <location/>
        <source>Frame interval</source>
        <extracomment>Time between two frames of the animation.</extracomment>
        <translation>Odstęp między klatkami</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Set FPS</source>
        <extracomment>Check box: search by itself for the frames per second the machine keeps up with. Narrow: about 12 characters.</extracomment>
        <translation>&amp;Auto FPS</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Delay</source>
        <extracomment>Check box: damping on (the swing dies down); not lag. Narrow: about 12 characters.</extracomment>
        <translation>&amp;Tłumienie</translation>
    </message>
    <message>
        <location/>
        <source>Parameters</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <location/>
        <source>The true deviation (degrees)</source>
        <extracomment>The angle the pendulum shows now.</extracomment>
        <translation>Bieżące wychylenie (stopnie)</translation>
    </message>
    <message>
        <location/>
        <source>The period (seconds)</source>
        <translation>Okres (sekundy)</translation>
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
        <translation>Wyjście</translation>
    </message>
    <message>
        <location/>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Move</source>
        <extracomment>Menu of the pendulum: start and stop its swing.</extracomment>
        <translation>&amp;Wahadło</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Period</source>
        <extracomment>Menu of the period counter (stopwatch for the swing&apos;s period).</extracomment>
        <translation>&amp;Okres</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/window/Main.cpp" line="-43"/>
        <source>To start the counter</source>
        <translation>Uruchom licznik</translation>
    </message>
    <message>
        <location filename="../src/window/Main.cpp" line="+4"/>
        <source>Period %1 second</source>
        <extracomment>Spoken by a screen reader: the measured period of the swing, %1 its seconds.</extracomment>
        <translation>Okres: %1 sekunda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Period %1 seconds</source>
        <translation>Okres w sekundach: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calc.</source>
        <extracomment>The period box while the counter runs (&quot;calculating&quot;); the box is narrow: 5 characters at most.</extracomment>
        <translation>Licz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To stop the counter</source>
        <translation>Zatrzymaj licznik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Counting the period</source>
        <extracomment>Spoken by a screen reader as the period counter starts.</extracomment>
        <translation>Pomiar okresu</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Pendulum stopped</source>
        <extracomment>Spoken by a screen reader.</extracomment>
        <translation>Wahadło zatrzymane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pendulum swings</source>
        <extracomment>Spoken by a screen reader.</extracomment>
        <translation>Wahadło w ruchu</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Delay of %1 steps!</source>
        <extracomment>Status text: the frames are late, by %1 frame intervals (&quot;Delay&quot; here is lag, not damping).</extracomment>
        <translation>Opóźnienie w klatkach: %1!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calculation fps, result: %1</source>
        <extracomment>Status text: the automatic search for the frame rate has ended; %1 frames per second.</extracomment>
        <translation>Dobór FPS zakończony, wynik: %1</translation>
    </message>
    <message>
        <location filename="../src/window/MainForm.cpp" line="+33"/>
        <source>Zavirel %1 — a damped pendulum, drawn frame by frame</source>
        <extracomment>The status bar at start; %1 the version.</extracomment>
        <translation>Zavirel %1 — wahadło tłumione, rysowane klatka po klatce</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hot keys: Enter starts and stops the pendulum, Space starts and stops the period counter, Escape ends the program.</source>
        <extracomment>Spoken by a screen reader as the window opens.</extracomment>
        <translation>Klawisze skrótów: Enter uruchamia i zatrzymuje wahadło, Spacja uruchamia i zatrzymuje licznik okresu, Escape zamyka program.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Frames on time</source>
        <extracomment>Status text and speech: the lag has ended.</extracomment>
        <translation>Klatki znów na czas</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Messages</source>
        <extracomment>The caption of the status bar&apos;s first panel, before the messages.</extracomment>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Pendulum</source>
        <extracomment>The name a screen reader gives the picture of the pendulum.</extracomment>
        <translation>Wahadło</translation>
    </message>
</context>
<context>
    <name>UnpackerStart</name>
    <message>
        <location filename="../src/datafolder/UnpackerStart.cpp" line="+40"/>
        <source>The file %1 is not original.</source>
        <extracomment>%1: the data archive&apos;s file name. &quot;Original&quot;: the archive is not the one the program shipped with.</extracomment>
        <translation>Plik %1 nie jest oryginalny.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It is not enough space for unpacking of data(It is necessary %1 more byte).</source>
        <extracomment>%1: how many bytes more the disk must have free.</extracomment>
        <translation>Za mało miejsca na rozpakowanie danych (potrzeba jeszcze %1 B).</translation>
    </message>
</context>
</TS>
