<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Użycie: zavirel [--help | --version | --projector]

Pokazuje w oknie animowane wahadło tłumione: 41 obrazów, po jednym na każdy
stopień wychylenia, wybieranych według zegara. Suwaki ustawiają wychylenie,
prędkość, odstęp między klatkami i tłumienie; Enter uruchamia i zatrzymuje
wahadło, Spacja licznik okresu, Escape zamyka program.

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
  --help       pokaż ten tekst i zakończ
  --version    pokaż wersję i zakończ
  --projector  pokaż okno dwa razy większe albo największe, jakie mieści się
               na ekranie: dla projektora lub dużego ekranu

</translation>
    </message>
</context>
<context>
    <name>DataStartUp</name>
    <message>
        <location filename="../src/datafolder/DataStartUp.cpp" line="+28"/>
        <source>%1 is another user&apos;s; Zavirel runs, shows and deletes only what is the user&apos;s own</source>
        <translation>%1 należy do innego użytkownika; Zavirel uruchamia, pokazuje i usuwa tylko to, co należy do samego użytkownika</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 may be written to by other users; Zavirel runs, shows and deletes only what is the user&apos;s own and no one else may change</source>
        <translation>%1: inni użytkownicy mogą w nim zapisywać; Zavirel uruchamia, pokazuje i usuwa tylko to, co należy do samego użytkownika i czego nikt inny nie może zmienić</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>the working folder %1</source>
        <translation>folder roboczy %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/window/HelpWindow.cpp" line="+30"/>
        <location line="+2"/>
        <source>Zavirel Help</source>
        <translation>Pomoc programu Zavirel</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The controls</source>
        <translation>Elementy sterujące</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximal deviation: the swing&apos;s amplitude in degrees, 0 to 20.</source>
        <translation>Maksymalne wychylenie: amplituda drgań w stopniach, od 0 do 20.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed: a number from 0 to 100 that alone sets the swing&apos;s period; the period in seconds is 2π × 8 / speed (1.795 seconds at 28). The speed slider&apos;s description and the period box&apos;s tooltip tell the period for the speed set now.</source>
        <translation>Prędkość: liczba od 0 do 100, która sama wyznacza okres drgań; okres w sekundach wynosi 2π × 8 / prędkość (1,795 sekundy przy 28). Opis suwaka prędkości i podpowiedź pola okresu podają okres dla ustawionej teraz prędkości.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FPS: the milliseconds between two frames, 1 to 200; its tooltip shows the frames per second, 1000 divided by that number (25 at 40).</source>
        <translation>Klatki na sekundę: milisekundy między dwiema klatkami, od 1 do 200; podpowiedź suwaka pokazuje liczbę klatek na sekundę, 1000 podzielone przez tę liczbę (25 przy 40).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set FPS: while checked, the program looks for the shortest frame interval your machine keeps up with, and unchecks it when it has found one.</source>
        <translation>Auto&#xa0;FPS: dopóki pole jest zaznaczone, program szuka najkrótszego odstępu między klatkami, za którym nadąża twój komputer, i odznacza pole, gdy go znajdzie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Factor of attenuation: how fast the damping takes the amplitude away, 0 to 2000.</source>
        <translation>Współczynnik tłumienia: jak szybko tłumienie zmniejsza amplitudę, od 0 do 2000.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay: while checked, the swing is damped and stops by itself; unchecked, it swings at the same amplitude for ever.</source>
        <translation>Tłumienie: gdy pole jest zaznaczone, drgania są tłumione i wahadło samo się zatrzymuje; gdy nie jest, wahadło waha się bez końca z tą samą amplitudą.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The true deviation: the deviation shown now, in degrees.</source>
        <translation>Bieżące wychylenie: wychylenie pokazywane teraz, w stopniach.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The period (seconds): the last period counted with Space, in seconds. Its tooltip gives the last ten periods, their mean, their sample standard deviation and how far the mean lies from the swing&apos;s own period, in percent.</source>
        <translation>Okres (sekundy): ostatni okres zmierzony Spacją, w sekundach. Podpowiedź pola podaje ostatnie dziesięć okresów, ich średnią, odchylenie standardowe z próby i o ile procent średnia różni się od okresu własnego wahadła.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start and Exit: start or stop the pendulum; end the program.</source>
        <translation>Start i Wyjście: uruchomienie lub zatrzymanie wahadła; zamknięcie programu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter: start or stop the pendulum.</source>
        <translation>Enter: uruchomienie lub zatrzymanie wahadła.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space: start or stop the period counter.</source>
        <translation>Spacja: uruchomienie lub zatrzymanie licznika okresu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Escape: end the program (in this help window: close the help).</source>
        <translation>Escape: zamknięcie programu (w tym oknie pomocy: zamknięcie pomocy).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1: this help.</source>
        <translation>F1: ta pomoc.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On a slider: the arrow keys move it by one step, Page Up and Page Down by a larger step, Home and End to its ends; r puts it back to its recommended value.</source>
        <translation>Na suwaku: strzałki przesuwają go o jeden krok, Page Up i Page Down o większy krok, Home i End na jego końce; r przywraca zalecaną wartość.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt+S: the check box Set FPS; Alt+D: the check box Delay.</source>
        <translation>Alt+A: pole Auto&#xa0;FPS; Alt+T: pole Tłumienie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt+F, Alt+M, Alt+P and Alt+H open the menus File, Move, Period and Help.</source>
        <translation>Alt+P, Alt+W, Alt+O i Alt+C otwierają menu Plik, Wahadło, Okres i Pomoc.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves from control to control.</source>
        <translation>Tab przechodzi od jednego elementu do następnego.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timing a period well</source>
        <translation>Jak dobrze zmierzyć okres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Watch one turning point, the moment the pendulum stands still at one side, and press Space as it gets there; press Space again the next time it gets back to the same side.</source>
        <translation>Obserwuj jeden punkt zwrotny, chwilę, w której wahadło zatrzymuje się po jednej stronie, i naciśnij Spację, gdy tam dotrze; naciśnij Spację ponownie, gdy następnym razem wróci na tę samą stronę.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your reaction takes about a tenth or two of a second each time: count several periods and read their mean in the period box&apos;s tooltip, not a single result.</source>
        <translation>Twoja reakcja trwa za każdym razem około jednej–dwóch dziesiątych sekundy: zmierz kilka okresów i odczytaj ich średnią z podpowiedzi pola okresu, a nie pojedynczy wynik.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Or count several swings in one go and divide the time by their number.</source>
        <translation>Albo odlicz kilka drgań za jednym razem i podziel czas przez ich liczbę.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period → Clear the record of periods starts a new record, for instance after changing the speed.</source>
        <translation>Okres → Wyczyść serię pomiarów zaczyna nową serię, na przykład po zmianie prędkości.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What the swing is</source>
        <translation>Model wahadła</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pendulum&apos;s period is set by the speed alone: it does not depend on the amplitude, as for a real pendulum at small deviations, and not on the frame interval.</source>
        <translation>Okres wahadła zależy tylko od prędkości: nie zależy od amplitudy, jak w prawdziwym wahadle przy małych wychyleniach, ani od odstępu między klatkami.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The damping is linear: the amplitude shrinks by the same amount every second, whatever the frame interval, in a straight line until the pendulum stops.</source>
        <translation>Tłumienie jest liniowe: amplituda maleje co sekundę o tę samą wartość, niezależnie od odstępu między klatkami, równomiernie, aż wahadło się zatrzyma.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is one picture per whole degree, 41 in all. At 20° the pendulum passes 80 degrees in one period (to one side, back, to the other side and back): at speed 28, about 45 a second. Above about 45 frames per second, frames repeat a picture already shown, most of all near the turning points, where the pendulum is slowest.</source>
        <translation>Jest jeden obraz na każdy pełny stopień, razem 41. Przy 20° wahadło przebywa w jednym okresie 80 stopni (w jedną stronę, z powrotem, w drugą stronę i z powrotem): przy prędkości 28 około 45 stopni na sekundę. Powyżej około 45 klatek na sekundę ten sam obraz pojawia się kilka razy z rzędu, najczęściej przy punktach zwrotnych, gdzie wahadło porusza się najwolniej.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing is stored: the record of periods lasts until the program ends.</source>
        <translation>Nic nie jest zapisywane: seria pomiarów trwa do zamknięcia programu.</translation>
    </message>
</context>
<context>
    <name>LinuxFolderLock</name>
    <message>
        <location filename="../src/platform/linux/LinuxFolderLock.cpp" line="+71"/>
        <source>no folder of the user&apos;s own for the lock (neither XDG_RUNTIME_DIR nor HOME)</source>
        <translation>brak własnego folderu użytkownika na blokadę (nie ma ani XDG_RUNTIME_DIR, ani HOME)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot use %1 for the lock: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>nie można użyć %1 na blokadę: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a folder of the user&apos;s alone; refusing it for the lock</source>
        <translation>%1 nie jest folderem należącym wyłącznie do użytkownika; odrzucony jako miejsce blokady</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot look at the working folder: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>nie można sprawdzić folderu roboczego: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>cannot open the lock file %1: %2</source>
        <extracomment>%1 is the lock file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>nie można otworzyć pliku blokady %1: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot lock %1: %2</source>
        <extracomment>%1 is the lock file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>nie można zablokować %1: %2</translation>
    </message>
</context>
<context>
    <name>LinuxProcessLauncher</name>
    <message>
        <location filename="../src/platform/linux/LinuxProcessLauncher.cpp" line="+436"/>
        <source>cannot start %1 from memory (%2) nor from a private copy (%3)</source>
        <extracomment>%1 is a program&apos;s name, %2 and %3 the system&apos;s reasons for each way of starting it.</extracomment>
        <translation>nie można uruchomić %1 ani z pamięci (%2), ani z prywatnej kopii (%3)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot start %1: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>nie można uruchomić %1: %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/shell/FatalReport.cpp" line="+6"/>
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
        <location line="+7"/>
        <source>The file %1 is not original.</source>
        <extracomment>%1: the data archive&apos;s file name. &quot;Original&quot;: the archive is not the one the program shipped with.</extracomment>
        <translation>Plik %1 nie jest oryginalny.</translation>
    </message>
    <message>
        <location filename="../src/shell/FatalReport.h" line="+14"/>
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
    <name>PeriodReadout</name>
    <message>
        <location filename="../src/window/PeriodReadout.cpp" line="+28"/>
        <source>, mean of %1: %2 seconds</source>
        <extracomment>Said after &quot;Period 1.795 seconds&quot; from the second period counted on; %1 is how many periods, %2 their mean in seconds.</extracomment>
        <translation>, średnia z %1 pomiarów w sekundach: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>At speed %1 the pendulum does not swing.</source>
        <translation>Przy prędkości %1 wahadło się nie porusza.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The swing&apos;s own period at speed %1: %2 seconds.</source>
        <extracomment>%1 is the speed slider&apos;s position, %2 the period in seconds.</extracomment>
        <translation>Okres własny wahadła przy prędkości %1 w sekundach: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No periods counted yet.</source>
        <translation>Nie zmierzono jeszcze żadnego okresu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Last periods (seconds): %1.</source>
        <extracomment>%1 is a list of periods in seconds, the latest last, separated by semicolons.</extracomment>
        <translation>Ostatnie okresy (sekundy): %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mean of %1: %2 seconds; sample standard deviation: %3 seconds.</source>
        <extracomment>%1 is how many periods, %2 their mean, %3 their sample standard deviation, both in seconds.</extracomment>
        <translation>Średnia z %1 pomiarów w sekundach: %2; odchylenie standardowe z próby: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mean of 1: %1 seconds.</source>
        <translation>Średnia z 1 pomiaru w sekundach: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The mean equals the swing&apos;s own period.</source>
        <translation>Średnia jest równa okresowi własnemu wahadła.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mean is %1 % above the swing&apos;s own period.</source>
        <extracomment>%1 is a percentage with one decimal.</extracomment>
        <translation>Średnia jest o %1% większa od okresu własnego wahadła.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mean is %1 % below the swing&apos;s own period.</source>
        <translation>Średnia jest o %1% mniejsza od okresu własnego wahadła.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../src/shell/Session.cpp" line="+16"/>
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
    <name>SystemHelp</name>
    <message>
        <location filename="../src/platform/linux/LinuxSystemHelp.cpp" line="+8"/>
        <source>The program works in its current folder, which must hold its data archive
Data.qlx: it unpacks the pictures into data/ at start and removes them at
exit. The installed command zavirel starts it in a folder of your own,
$XDG_DATA_HOME/zavirel (~/.local/share/zavirel by default).
</source>
        <extracomment>Part of the answer to zavirel --help: where the program works.</extracomment>
        <translation>Program działa w bieżącym folderze, w którym musi leżeć jego archiwum danych
Data.qlx: przy starcie rozpakowuje obrazy do data/, a przy wyjściu je usuwa.
Zainstalowane polecenie zavirel uruchamia go we własnym folderze,
$XDG_DATA_HOME/zavirel (domyślnie ~/.local/share/zavirel).
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The manual: man zavirel
</source>
        <extracomment>The last line of the answer to zavirel --help.</extracomment>
        <translation>Podręcznik: man zavirel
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
        <translation>Program działa w bieżącym folderze, w którym musi leżeć jego archiwum danych
Data.qlx: przy starcie rozpakowuje obrazy do data\, a przy wyjściu je usuwa.
Trzymaj zavirel.exe razem ze wszystkim, co przyszło razem z nim (Data.qlx,
biblioteki DLL, foldery platforms i styles). Zainstalowany działa w
%LOCALAPPDATA%\Programs\Zavirel, skąd uruchamia go jego pozycja w menu Start.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More: README.txt beside zavirel.exe
</source>
        <extracomment>The last line of the answer to zavirel --help.</extracomment>
        <translation>Więcej: README.txt obok zavirel.exe
</translation>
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
        <location filename="../src/window/Main.cpp" line="+150"/>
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
        <location filename="../src/window/Main.cpp" line="-45"/>
        <source>To start the counter</source>
        <translation>Uruchom licznik</translation>
    </message>
    <message>
        <location filename="../src/window/Main.cpp" line="+5"/>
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
        <location line="+4"/>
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
        <location line="+45"/>
        <source>Set FPS not checked</source>
        <translation>Auto FPS: pole odznaczone</translation>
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
        <location line="+35"/>
        <source>Messages</source>
        <extracomment>The caption of the status bar&apos;s first panel, before the messages.</extracomment>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Pendulum</source>
        <extracomment>The name a screen reader gives the picture of the pendulum.</extracomment>
        <translation>Wahadło</translation>
    </message>
    <message>
        <location filename="../resources/TfrmMain.ui"/>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <location/>
        <source>Clear the record of periods</source>
        <translation>Wyczyść serię pomiarów</translation>
    </message>
    <message>
        <location/>
        <source>Help</source>
        <translation>Pomoc</translation>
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
        <translation>O programie Zavirel</translation>
    </message>
    <message>
        <location filename="../src/window/MainClassroom.cpp" line="-14"/>
        <source>Record of periods cleared</source>
        <translation>Seria pomiarów wyczyszczona</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Zavirel %1
A damped pendulum, drawn frame by frame.
Licence: MIT
Qt %2</source>
        <extracomment>%1 is the version, %2 the version of Qt the program runs on.</extracomment>
        <translation>Zavirel %1
Wahadło tłumione, rysowane klatka po klatce.
Licencja: MIT
Qt %2</translation>
    </message>
</context>
<context>
    <name>UnpackerStart</name>
    <message>
        <location filename="../src/datafolder/UnpackerStart.cpp" line="+47"/>
        <source>It is not enough space for unpacking of data(It is necessary %1 more byte).</source>
        <extracomment>%1: how many bytes more the disk must have free.</extracomment>
        <translation>Za mało miejsca na rozpakowanie danych (potrzeba jeszcze %1 B).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are the data archive&apos;s file names, %3 the system&apos;s reason.</extracomment>
        <translation>nie można zmienić nazwy %1 na %2: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot start %1: its checked copy could not be kept</source>
        <extracomment>%1 is the data archive&apos;s file name.</extracomment>
        <translation>nie można uruchomić %1: nie udało się zachować jego sprawdzonej kopii</translation>
    </message>
</context>
<context>
    <name>UnpackingWait</name>
    <message>
        <location filename="../src/datafolder/UnpackingWait.cpp" line="+63"/>
        <source>the unpacking did not finish within %1 s</source>
        <translation>rozpakowywanie nie zakończyło się w ciągu %1 s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the unpacker ended on signal %1</source>
        <translation>program rozpakowujący zakończył się sygnałem %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the unpacker ended with status %1</source>
        <translation>program rozpakowujący zakończył się ze stanem %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the unpacker ended before the last file was out</source>
        <translation>program rozpakowujący zakończył się przed wypakowaniem ostatniego pliku</translation>
    </message>
</context>
</TS>
