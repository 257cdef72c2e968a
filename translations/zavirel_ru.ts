<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Использование: zavirel [--help | --version | --projector]

Показывает в окне анимацию затухающего маятника: 41 кадр, по одному на каждый
градус отклонения, выбранный по часам. Ползунки задают отклонение, скорость,
интервал между кадрами и затухание; Enter запускает и останавливает маятник,
Пробел — счётчик периода, Escape закрывает программу.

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
  --help       показать эту справку и выйти
  --version    показать версию и выйти
  --projector  показать окно вдвое больше или самым большим, какое помещается
               на экране: для проектора или большого экрана

</translation>
    </message>
</context>
<context>
    <name>DataStartUp</name>
    <message>
        <location filename="../src/datafolder/DataStartUp.cpp" line="+28"/>
        <source>%1 is another user&apos;s; Zavirel runs, shows and deletes only what is the user&apos;s own</source>
        <translation>%1: принадлежит другому пользователю; Zavirel запускает, показывает и удаляет только то, что принадлежит самому пользователю</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 may be written to by other users; Zavirel runs, shows and deletes only what is the user&apos;s own and no one else may change</source>
        <translation>%1: запись разрешена другим пользователям; Zavirel запускает, показывает и удаляет только то, что принадлежит самому пользователю и что никто другой не может изменить</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>the working folder %1</source>
        <translation>рабочая папка %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/window/HelpWindow.cpp" line="+30"/>
        <location line="+2"/>
        <source>Zavirel Help</source>
        <translation>Справка Zavirel</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The controls</source>
        <translation>Элементы управления</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximal deviation: the swing&apos;s amplitude in degrees, 0 to 20.</source>
        <translation>Максимальное отклонение: амплитуда колебаний в градусах, от 0 до 20.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed: a number from 0 to 100 that alone sets the swing&apos;s period; the period in seconds is 2π × 8 / speed (1.795 seconds at 28). The speed slider&apos;s description and the period box&apos;s tooltip tell the period for the speed set now.</source>
        <translation>Скорость: число от 0 до 100, которое одно задаёт период колебаний; период в секундах равен 2π × 8 / скорость (1,795 секунды при 28). Описание ползунка скорости и подсказка поля периода сообщают период для установленной сейчас скорости.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FPS: the milliseconds between two frames, 1 to 200; its tooltip shows the frames per second, 1000 divided by that number (25 at 40).</source>
        <translation>Кадров в секунду: миллисекунды между двумя кадрами, от 1 до 200; подсказка ползунка показывает число кадров в секунду — 1000, делённое на это число (25 при 40).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set FPS: while checked, the program looks for the shortest frame interval your machine keeps up with, and unchecks it when it has found one.</source>
        <translation>Подбор&#xa0;FPS: пока флажок включён, программа ищет самый короткий интервал между кадрами, с которым справляется ваш компьютер, и снимает флажок, когда найдёт его.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Factor of attenuation: how fast the damping takes the amplitude away, 0 to 2000.</source>
        <translation>Коэффициент затухания: как быстро затухание уменьшает амплитуду, от 0 до 2000.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay: while checked, the swing is damped and stops by itself; unchecked, it swings at the same amplitude for ever.</source>
        <translation>Затухание: при включённом флажке колебания затухают и маятник сам останавливается; при снятом он качается с одной и той же амплитудой без конца.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The true deviation: the deviation shown now, in degrees.</source>
        <translation>Текущее отклонение: отклонение, показанное сейчас, в градусах.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The period (seconds): the last period counted with Space, in seconds. Its tooltip gives the last ten periods, their mean, their sample standard deviation and how far the mean lies from the swing&apos;s own period, in percent.</source>
        <translation>Период (в секундах): последний период, измеренный клавишей Пробел, в секундах. Подсказка поля показывает последние десять периодов, их среднее, выборочное стандартное отклонение и то, на сколько процентов среднее отличается от собственного периода маятника.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start and Exit: start or stop the pendulum; end the program.</source>
        <translation>Пуск и Выход: запустить или остановить маятник; закрыть программу.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter: start or stop the pendulum.</source>
        <translation>Enter: запустить или остановить маятник.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space: start or stop the period counter.</source>
        <translation>Пробел: запустить или остановить счётчик периода.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Escape: end the program (in this help window: close the help).</source>
        <translation>Escape: закрыть программу (в этом окне справки — закрыть справку).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1: this help.</source>
        <translation>F1: эта справка.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On a slider: the arrow keys move it by one step, Page Up and Page Down by a larger step, Home and End to its ends; r puts it back to its recommended value.</source>
        <translation>На ползунке: клавиши со стрелками сдвигают его на один шаг, Page Up и Page Down — на больший шаг, Home и End — в крайние положения; r возвращает его к рекомендуемому значению.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt+S: the check box Set FPS; Alt+D: the check box Delay.</source>
        <translation>Alt+П: флажок «Подбор&#xa0;FPS»; Alt+З: флажок «Затухание».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt+F, Alt+M, Alt+P and Alt+H open the menus File, Move, Period and Help.</source>
        <translation>Alt+Ф, Alt+М, Alt+Е и Alt+С открывают меню «Файл», «Маятник», «Период» и «Справка».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves from control to control.</source>
        <translation>Tab переходит от одного элемента управления к другому.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timing a period well</source>
        <translation>Как точно измерить период</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Watch one turning point, the moment the pendulum stands still at one side, and press Space as it gets there; press Space again the next time it gets back to the same side.</source>
        <translation>Следите за одной точкой поворота — моментом, когда маятник на миг замирает с одной стороны, — и нажмите Пробел, когда он туда придёт; нажмите Пробел ещё раз, когда он в следующий раз вернётся в ту же сторону.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your reaction takes about a tenth or two of a second each time: count several periods and read their mean in the period box&apos;s tooltip, not a single result.</source>
        <translation>Ваша реакция каждый раз занимает около одной-двух десятых секунды: измерьте несколько периодов и смотрите их среднее в подсказке поля периода, а не отдельный результат.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Or count several swings in one go and divide the time by their number.</source>
        <translation>Или отсчитайте сразу несколько колебаний и разделите время на их число.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period → Clear the record of periods starts a new record, for instance after changing the speed.</source>
        <translation>Период → Очистить список периодов начинает новый список, например после изменения скорости.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What the swing is</source>
        <translation>Как устроен маятник</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pendulum&apos;s period is set by the speed alone: it does not depend on the amplitude, as for a real pendulum at small deviations, and not on the frame interval.</source>
        <translation>Период маятника задаётся только скоростью: он не зависит от амплитуды, как у настоящего маятника при малых отклонениях, и не зависит от интервала между кадрами.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The damping is linear: the amplitude shrinks by the same amount every second, whatever the frame interval, in a straight line until the pendulum stops.</source>
        <translation>Затухание линейное: амплитуда каждую секунду уменьшается на одну и ту же величину, каким бы ни был интервал между кадрами, — равномерно, пока маятник не остановится.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is one picture per whole degree, 41 in all. At 20° the pendulum passes 80 degrees in one period (to one side, back, to the other side and back): at speed 28, about 45 a second. Above about 45 frames per second, frames repeat a picture already shown, most of all near the turning points, where the pendulum is slowest.</source>
        <translation>На каждый целый градус приходится один кадр, всего 41. При 20° маятник за один период проходит 80 градусов (в одну сторону, обратно, в другую сторону и обратно): при скорости 28 — около 45 градусов в секунду. При частоте выше примерно 45 кадров в секунду кадры повторяют уже показанное изображение, чаще всего у точек поворота, где маятник движется медленнее всего.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing is stored: the record of periods lasts until the program ends.</source>
        <translation>Ничего не сохраняется: список периодов хранится, пока программа не закрыта.</translation>
    </message>
</context>
<context>
    <name>LinuxFolderLock</name>
    <message>
        <location filename="../src/platform/linux/LinuxFolderLock.cpp" line="+71"/>
        <source>no folder of the user&apos;s own for the lock (neither XDG_RUNTIME_DIR nor HOME)</source>
        <translation>нет собственной папки пользователя для блокировки (не заданы ни XDG_RUNTIME_DIR, ни HOME)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot use %1 for the lock: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся использовать %1 для блокировки: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a folder of the user&apos;s alone; refusing it for the lock</source>
        <translation>%1: папка принадлежит не только пользователю; для блокировки она не используется</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot look at the working folder: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>не удаётся получить сведения о рабочей папке: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>cannot open the lock file %1: %2</source>
        <extracomment>%1 is the lock file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся открыть файл блокировки %1: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot lock %1: %2</source>
        <extracomment>%1 is the lock file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся заблокировать %1: %2</translation>
    </message>
</context>
<context>
    <name>LinuxProcessLauncher</name>
    <message>
        <location filename="../src/platform/linux/LinuxProcessLauncher.cpp" line="+436"/>
        <source>cannot start %1 from memory (%2) nor from a private copy (%3)</source>
        <extracomment>%1 is a program&apos;s name, %2 and %3 the system&apos;s reasons for each way of starting it.</extracomment>
        <translation>не удаётся запустить %1 ни из памяти (%2), ни из личной копии (%3)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot start %1: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся запустить %1: %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/shell/FatalReport.cpp" line="+6"/>
        <source>&quot;It is a good day to die.&quot; (с)</source>
        <extracomment>The header of every error box, a quotation; &quot;(с)&quot; with the Cyrillic letter es.</extracomment>
        <translation>«Сегодня хороший день, чтобы умереть.» (с)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> The program will be closed.</source>
        <translation> Программа будет закрыта.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 is not original.</source>
        <extracomment>%1: the data archive&apos;s file name. &quot;Original&quot;: the archive is not the one the program shipped with.</extracomment>
        <translation>Файл %1 не является оригинальным.</translation>
    </message>
    <message>
        <location filename="../src/shell/FatalReport.h" line="+14"/>
        <source>The program is already running.</source>
        <translation>Программа уже запущена.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphic files of movement of a pendulum are not found.</source>
        <extracomment>The frame pictures of the swing.</extracomment>
        <translation>Не найдены файлы с кадрами движения маятника.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file of prompt is not found.</source>
        <extracomment>The help picture shown behind the hot-key help.</extracomment>
        <translation>Не найден файл подсказки.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files of graphic images are not found.</source>
        <extracomment>The icons and pictures the data archive unpacks.</extracomment>
        <translation>Не найдены файлы изображений.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System files are not found.</source>
        <extracomment>The data archive beside the program.</extracomment>
        <translation>Не найдены системные файлы.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The working folder cannot be locked.</source>
        <translation>Не удаётся заблокировать рабочую папку.</translation>
    </message>
</context>
<context>
    <name>PeriodReadout</name>
    <message>
        <location filename="../src/window/PeriodReadout.cpp" line="+28"/>
        <source>, mean of %1: %2 seconds</source>
        <extracomment>Said after &quot;Period 1.795 seconds&quot; from the second period counted on; %1 is how many periods, %2 their mean in seconds.</extracomment>
        <translation>, среднее в секундах: %2 (измерений: %1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>At speed %1 the pendulum does not swing.</source>
        <translation>При скорости %1 маятник не качается.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The swing&apos;s own period at speed %1: %2 seconds.</source>
        <extracomment>%1 is the speed slider&apos;s position, %2 the period in seconds.</extracomment>
        <translation>Собственный период маятника при скорости %1 в секундах: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No periods counted yet.</source>
        <translation>Периоды ещё не измерялись.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Last periods (seconds): %1.</source>
        <extracomment>%1 is a list of periods in seconds, the latest last, separated by semicolons.</extracomment>
        <translation>Последние периоды (в секундах): %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mean of %1: %2 seconds; sample standard deviation: %3 seconds.</source>
        <extracomment>%1 is how many periods, %2 their mean, %3 their sample standard deviation, both in seconds.</extracomment>
        <translation>Измерений: %1; среднее в секундах: %2; выборочное стандартное отклонение: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mean of 1: %1 seconds.</source>
        <translation>Измерений: 1; среднее в секундах: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The mean equals the swing&apos;s own period.</source>
        <translation>Среднее совпадает с собственным периодом маятника.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mean is %1 % above the swing&apos;s own period.</source>
        <extracomment>%1 is a percentage with one decimal.</extracomment>
        <translation>Среднее на %1 % больше собственного периода маятника.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mean is %1 % below the swing&apos;s own period.</source>
        <translation>Среднее на %1 % меньше собственного периода маятника.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../src/shell/Session.cpp" line="+16"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>SliderTable</name>
    <message>
        <location filename="../src/window/SliderTable.cpp" line="+16"/>
        <source>Corner: </source>
        <extracomment>Status text of the deviation slider: &quot;Corner&quot; is the angle of deviation, not a corner.</extracomment>
        <translation>Угол: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed: </source>
        <translation>Скорость: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Relative speed, 0 to 100: </source>
        <extracomment>What a screen reader hears before the speed slider&apos;s value.</extracomment>
        <translation>Относительная скорость, от 0 до 100: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FPS: </source>
        <extracomment>Frames per second.</extracomment>
        <translation>Кадр/с: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Milliseconds between frames, 1 to 200; frames per second: </source>
        <extracomment>What a screen reader hears before the frame-interval slider&apos;s frames per second.</extracomment>
        <translation>Миллисекунды между кадрами, от 1 до 200; кадров в секунду: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Factor of attenuation: </source>
        <extracomment>The damping factor.</extracomment>
        <translation>Коэффициент затухания: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Damping, 0 to 2000: </source>
        <extracomment>What a screen reader hears before the damping slider&apos;s value.</extracomment>
        <translation>Затухание, от 0 до 2000: </translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 (rec. %2)</source>
        <extracomment>A slider&apos;s tooltip: its value, then the recommended value (&quot;rec.&quot; for recommended).</extracomment>
        <translation>%1 (рек. %2)</translation>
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
        <translation>Программа работает в текущей папке, где должен лежать её архив данных
Data.qlx: при запуске она распаковывает кадры в data/, а при выходе удаляет
их. Установленная команда zavirel запускает её в вашей собственной папке,
$XDG_DATA_HOME/zavirel (по умолчанию ~/.local/share/zavirel).
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The manual: man zavirel
</source>
        <extracomment>The last line of the answer to zavirel --help.</extracomment>
        <translation>Руководство: man zavirel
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
        <translation>Программа работает в текущей папке, где должен лежать её архив данных
Data.qlx: при запуске она распаковывает кадры в data\, а при выходе удаляет
их. Держите zavirel.exe вместе со всем, что было рядом с ним (Data.qlx,
библиотеки DLL, папки platforms и styles). Установленная, она работает в
%LOCALAPPDATA%\Programs\Zavirel, откуда её запускает пункт меню «Пуск».
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More: README.txt beside zavirel.exe
</source>
        <extracomment>The last line of the answer to zavirel --help.</extracomment>
        <translation>Подробнее: README.txt рядом с zavirel.exe
</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../resources/TfrmMain.ui"/>
        <source>For automatic adjustment of quantity of the staff in a second it is necessary to use a flag &quot;Set FPS &quot;. If the flag for a long time does not vanish, optimum variant FPS is not found.</source>
        <extracomment>Help on the picture. &quot;Quantity of the staff in a second&quot; means frames per second; &quot;Set FPS&quot; is the check box of that name; the flag is that check box.</extracomment>
        <translation>Чтобы частота кадров подбиралась автоматически, включите флажок «Подбор&#xa0;FPS». Если флажок долго не снимается, наилучшая частота кадров не найдена.</translation>
    </message>
    <message>
        <location/>
        <source>To exit the program - &quot;Escape&quot;</source>
        <translation>Выход из программы — «Escape»</translation>
    </message>
    <message>
        <location/>
        <source>To start/stop a pendulum - &quot;Enter&quot;</source>
        <translation>Запуск/остановка маятника — «Enter»</translation>
    </message>
    <message>
        <location/>
        <source>To start/stop the counter of the period - &quot;Space&quot;</source>
        <translation>Запуск/остановка счётчика периода — «Пробел»</translation>
    </message>
    <message>
        <location/>
        <source>&quot;Hot keys&quot;:</source>
        <extracomment>The heading of the hot-key help on the picture.</extracomment>
        <translation>Горячие клавиши:</translation>
    </message>
    <message>
        <location/>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location/>
        <source>The maximal deviation (degrees)</source>
        <translation>Максимальное отклонение (в градусах)</translation>
    </message>
    <message>
        <location/>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <location/>
        <source>FPS</source>
        <extracomment>Frames per second (the frame-interval slider).</extracomment>
        <translation>Кадров в секунду</translation>
    </message>
    <message>
        <location/>
        <source>Factor of attenuation</source>
        <extracomment>The damping factor.</extracomment>
        <translation>Коэффициент затухания</translation>
    </message>
    <message>
        <location/>
        <source>Frame interval</source>
        <extracomment>Time between two frames of the animation.</extracomment>
        <translation>Интервал между кадрами</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Set FPS</source>
        <extracomment>Check box: search by itself for the frames per second the machine keeps up with. Narrow: about 12 characters.</extracomment>
        <translation>&amp;Подбор FPS</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Delay</source>
        <extracomment>Check box: damping on (the swing dies down); not lag. Narrow: about 12 characters.</extracomment>
        <translation>&amp;Затухание</translation>
    </message>
    <message>
        <location/>
        <source>Parameters</source>
        <translation>Показания</translation>
    </message>
    <message>
        <location/>
        <source>The true deviation (degrees)</source>
        <extracomment>The angle the pendulum shows now.</extracomment>
        <translation>Текущее отклонение (в градусах)</translation>
    </message>
    <message>
        <location/>
        <source>The period (seconds)</source>
        <translation>Период (в секундах)</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/window/Main.cpp" line="+150"/>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Move</source>
        <extracomment>Menu of the pendulum: start and stop its swing.</extracomment>
        <translation>&amp;Маятник</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Period</source>
        <extracomment>Menu of the period counter (stopwatch for the swing&apos;s period).</extracomment>
        <translation>П&amp;ериод</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/window/Main.cpp" line="-45"/>
        <source>To start the counter</source>
        <translation>Запустить счётчик</translation>
    </message>
    <message>
        <location filename="../src/window/Main.cpp" line="+5"/>
        <source>Period %1 second</source>
        <extracomment>Spoken by a screen reader: the measured period of the swing, %1 its seconds.</extracomment>
        <translation>Период: %1 секунда</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Period %1 seconds</source>
        <translation>Период в секундах: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calc.</source>
        <extracomment>The period box while the counter runs (&quot;calculating&quot;); the box is narrow: 5 characters at most.</extracomment>
        <translation>Счёт</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To stop the counter</source>
        <translation>Остановить счётчик</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Counting the period</source>
        <extracomment>Spoken by a screen reader as the period counter starts.</extracomment>
        <translation>Отсчёт периода</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Pendulum stopped</source>
        <extracomment>Spoken by a screen reader.</extracomment>
        <translation>Маятник остановлен</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pendulum swings</source>
        <extracomment>Spoken by a screen reader.</extracomment>
        <translation>Маятник качается</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Delay of %1 steps!</source>
        <extracomment>Status text: the frames are late, by %1 frame intervals (&quot;Delay&quot; here is lag, not damping).</extracomment>
        <translation>Отставание в кадрах: %1!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calculation fps, result: %1</source>
        <extracomment>Status text: the automatic search for the frame rate has ended; %1 frames per second.</extracomment>
        <translation>Подбор частоты кадров завершён: %1 кадр/с</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Set FPS not checked</source>
        <translation>Подбор FPS: флажок снят</translation>
    </message>
    <message>
        <location filename="../src/window/MainForm.cpp" line="+33"/>
        <source>Zavirel %1 — a damped pendulum, drawn frame by frame</source>
        <extracomment>The status bar at start; %1 the version.</extracomment>
        <translation>Zavirel %1 — затухающий маятник, кадр за кадром</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hot keys: Enter starts and stops the pendulum, Space starts and stops the period counter, Escape ends the program.</source>
        <extracomment>Spoken by a screen reader as the window opens.</extracomment>
        <translation>Горячие клавиши: Enter запускает и останавливает маятник, Пробел запускает и останавливает счётчик периода, Escape закрывает программу.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Frames on time</source>
        <extracomment>Status text and speech: the lag has ended.</extracomment>
        <translation>Кадры идут вовремя</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Messages</source>
        <extracomment>The caption of the status bar&apos;s first panel, before the messages.</extracomment>
        <translation>Сообщения</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Pendulum</source>
        <extracomment>The name a screen reader gives the picture of the pendulum.</extracomment>
        <translation>Маятник</translation>
    </message>
    <message>
        <location filename="../resources/TfrmMain.ui"/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location/>
        <source>Clear the record of periods</source>
        <translation>Очистить список периодов</translation>
    </message>
    <message>
        <location/>
        <source>Help</source>
        <translation>Справка</translation>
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
        <translation>О программе Zavirel</translation>
    </message>
    <message>
        <location filename="../src/window/MainClassroom.cpp" line="-14"/>
        <source>Record of periods cleared</source>
        <translation>Список периодов очищен</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Zavirel %1
A damped pendulum, drawn frame by frame.
Licence: MIT
Qt %2</source>
        <extracomment>%1 is the version, %2 the version of Qt the program runs on.</extracomment>
        <translation>Zavirel %1
Затухающий маятник, кадр за кадром.
Лицензия: MIT
Qt %2</translation>
    </message>
</context>
<context>
    <name>UnpackerStart</name>
    <message>
        <location filename="../src/datafolder/UnpackerStart.cpp" line="+47"/>
        <source>It is not enough space for unpacking of data(It is necessary %1 more byte).</source>
        <extracomment>%1: how many bytes more the disk must have free.</extracomment>
        <translation>Недостаточно места для распаковки данных (нужно ещё %1 байт).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are the data archive&apos;s file names, %3 the system&apos;s reason.</extracomment>
        <translation>не удаётся переименовать %1 в %2: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot start %1: its checked copy could not be kept</source>
        <extracomment>%1 is the data archive&apos;s file name.</extracomment>
        <translation>не удаётся запустить %1: его проверенную копию не удалось сохранить</translation>
    </message>
</context>
<context>
    <name>UnpackingWait</name>
    <message>
        <location filename="../src/datafolder/UnpackingWait.cpp" line="+63"/>
        <source>the unpacking did not finish within %1 s</source>
        <translation>распаковка не завершилась за %1 с</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the unpacker ended on signal %1</source>
        <translation>распаковщик завершился по сигналу %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the unpacker ended with status %1</source>
        <translation>распаковщик завершился с кодом %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the unpacker ended before the last file was out</source>
        <translation>распаковщик завершился раньше, чем был извлечён последний файл</translation>
    </message>
</context>
</TS>
