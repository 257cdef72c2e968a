<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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

Muestra en una ventana un péndulo amortiguado animado: 41 imágenes, una por
grado de desviación, elegidas según el reloj. Los deslizadores ajustan la
desviación, la velocidad, el intervalo entre fotogramas y el amortiguamiento;
Intro inicia y detiene el péndulo, Espacio el contador del período, Escape
cierra el programa.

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
  --help       mostrar este texto y salir
  --version    mostrar la versión y salir
  --projector  mostrar la ventana al doble de su tamaño, o al mayor que quepa
               en la pantalla: para un proyector o una pantalla grande

</translation>
    </message>
</context>
<context>
    <name>DataStartUp</name>
    <message>
        <location filename="../src/datafolder/DataStartUp.cpp" line="+28"/>
        <source>%1 is another user&apos;s; Zavirel runs, shows and deletes only what is the user&apos;s own</source>
        <translation>%1 es de otro usuario; Zavirel solo ejecuta, muestra y borra lo que es del propio usuario</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 may be written to by other users; Zavirel runs, shows and deletes only what is the user&apos;s own and no one else may change</source>
        <translation>otros usuarios pueden escribir en&#xa0;%1; Zavirel solo ejecuta, muestra y borra lo que es del propio usuario y nadie más puede cambiar</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>the working folder %1</source>
        <translation>la carpeta de trabajo&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/window/HelpWindow.cpp" line="+30"/>
        <location line="+2"/>
        <source>Zavirel Help</source>
        <translation>Ayuda de Zavirel</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The controls</source>
        <translation>Los controles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximal deviation: the swing&apos;s amplitude in degrees, 0 to 20.</source>
        <translation>Desviación máxima: la amplitud de la oscilación en grados, de 0 a 20.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed: a number from 0 to 100 that alone sets the swing&apos;s period; the period in seconds is 2π × 8 / speed (1.795 seconds at 28). The speed slider&apos;s description and the period box&apos;s tooltip tell the period for the speed set now.</source>
        <translation>Velocidad: un número de 0 a 100 que por sí solo fija el período de la oscilación; el período en segundos es 2π × 8 / velocidad (1,795 segundos a 28). La descripción del deslizador de velocidad y el texto emergente de la casilla del período indican el período para la velocidad ajustada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FPS: the milliseconds between two frames, 1 to 200; its tooltip shows the frames per second, 1000 divided by that number (25 at 40).</source>
        <translation>Fotogramas por segundo: los milisegundos entre dos fotogramas, de 1 a 200; el texto emergente del deslizador indica los fotogramas por segundo, 1000 dividido entre ese número (25 a 40).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set FPS: while checked, the program looks for the shortest frame interval your machine keeps up with, and unchecks it when it has found one.</source>
        <translation>FPS&#xa0;auto: mientras está marcada, el programa busca el intervalo entre fotogramas más corto que su equipo puede seguir, y la desmarca cuando lo encuentra.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Factor of attenuation: how fast the damping takes the amplitude away, 0 to 2000.</source>
        <translation>Coeficiente de amortiguamiento: la rapidez con que el amortiguamiento reduce la amplitud, de 0 a 2000.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay: while checked, the swing is damped and stops by itself; unchecked, it swings at the same amplitude for ever.</source>
        <translation>Amortiguación: marcada, la oscilación se amortigua y el péndulo se detiene solo; desmarcada, oscila siempre con la misma amplitud.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The true deviation: the deviation shown now, in degrees.</source>
        <translation>Desviación actual: la desviación que se muestra ahora, en grados.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The period (seconds): the last period counted with Space, in seconds. Its tooltip gives the last ten periods, their mean, their sample standard deviation and how far the mean lies from the swing&apos;s own period, in percent.</source>
        <translation>Período (segundos): el último período medido con Espacio, en segundos. Su texto emergente da los diez últimos períodos, su media, su desviación típica muestral y cuánto se aleja la media, en porcentaje, del período propio del péndulo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start and Exit: start or stop the pendulum; end the program.</source>
        <translation>Iniciar y Salir: iniciar o detener el péndulo; cerrar el programa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The keys</source>
        <translation>Las teclas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter: start or stop the pendulum.</source>
        <translation>Intro: iniciar o detener el péndulo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space: start or stop the period counter.</source>
        <translation>Espacio: iniciar o detener el contador del período.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Escape: end the program (in this help window: close the help).</source>
        <translation>Escape: cerrar el programa (en esta ventana de ayuda: cerrar la ayuda).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1: this help.</source>
        <translation>F1: esta ayuda.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On a slider: the arrow keys move it by one step, Page Up and Page Down by a larger step, Home and End to its ends; r puts it back to its recommended value.</source>
        <translation>En un deslizador: las flechas lo mueven un paso, Re Pág y Av Pág un paso mayor, Inicio y Fin hasta sus extremos; r lo devuelve a su valor recomendado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt+S: the check box Set FPS; Alt+D: the check box Delay.</source>
        <translation>Alt+F: la casilla FPS&#xa0;auto; Alt+M: la casilla Amortiguación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt+F, Alt+M, Alt+P and Alt+H open the menus File, Move, Period and Help.</source>
        <translation>Alt+A, Alt+P, Alt+R y Alt+Y abren los menús Archivo, Péndulo, Período y Ayuda.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves from control to control.</source>
        <translation>Tab pasa de un control a otro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timing a period well</source>
        <translation>Cómo medir bien un período</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Watch one turning point, the moment the pendulum stands still at one side, and press Space as it gets there; press Space again the next time it gets back to the same side.</source>
        <translation>Fíjese en un extremo de la oscilación, el momento en que el péndulo se queda quieto en un lado, y pulse Espacio cuando llegue allí; vuelva a pulsar Espacio la próxima vez que regrese al mismo lado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your reaction takes about a tenth or two of a second each time: count several periods and read their mean in the period box&apos;s tooltip, not a single result.</source>
        <translation>Su reacción tarda cada vez una o dos décimas de segundo: mida varios períodos y lea su media en el texto emergente de la casilla del período, no un solo resultado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Or count several swings in one go and divide the time by their number.</source>
        <translation>O cuente varias oscilaciones seguidas y divida el tiempo entre su número.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period → Clear the record of periods starts a new record, for instance after changing the speed.</source>
        <translation>Período → Borrar la serie de períodos empieza una serie nueva, por ejemplo después de cambiar la velocidad.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What the swing is</source>
        <translation>El modelo del péndulo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pendulum&apos;s period is set by the speed alone: it does not depend on the amplitude, as for a real pendulum at small deviations, and not on the frame interval.</source>
        <translation>El período del péndulo lo fija solo la velocidad: no depende de la amplitud, como en un péndulo real con desviaciones pequeñas, ni del intervalo entre fotogramas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The damping is linear: the amplitude shrinks by the same amount every second, whatever the frame interval, in a straight line until the pendulum stops.</source>
        <translation>El amortiguamiento es lineal: la amplitud disminuye lo mismo cada segundo, sea cual sea el intervalo entre fotogramas, de forma uniforme hasta que el péndulo se detiene.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is one picture per whole degree, 41 in all. At 20° the pendulum passes 80 degrees in one period (to one side, back, to the other side and back): at speed 28, about 45 a second. Above about 45 frames per second, frames repeat a picture already shown, most of all near the turning points, where the pendulum is slowest.</source>
        <translation>Hay una imagen por cada grado entero, 41 en total. A 20° el péndulo recorre 80 grados en un período (hacia un lado, de vuelta, hacia el otro lado y de vuelta): a velocidad 28, unos 45 grados por segundo. Por encima de unos 45 fotogramas por segundo, la misma imagen se muestra varias veces seguidas, sobre todo cerca de los extremos, donde el péndulo va más despacio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing is stored: the record of periods lasts until the program ends.</source>
        <translation>No se guarda nada: la serie de períodos dura hasta que se cierra el programa.</translation>
    </message>
</context>
<context>
    <name>LinuxFolderLock</name>
    <message>
        <location filename="../src/platform/linux/LinuxFolderLock.cpp" line="+71"/>
        <source>no folder of the user&apos;s own for the lock (neither XDG_RUNTIME_DIR nor HOME)</source>
        <translation>no hay ninguna carpeta propia del usuario para el bloqueo (ni XDG_RUNTIME_DIR ni HOME)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot use %1 for the lock: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede usar %1 para el bloqueo: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a folder of the user&apos;s alone; refusing it for the lock</source>
        <translation>%1 no es una carpeta solo del usuario; se rechaza para el bloqueo</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot look at the working folder: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede examinar la carpeta de trabajo: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>cannot open the lock file %1: %2</source>
        <extracomment>%1 is the lock file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede abrir el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot lock %1: %2</source>
        <extracomment>%1 is the lock file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede bloquear %1: %2</translation>
    </message>
</context>
<context>
    <name>LinuxProcessLauncher</name>
    <message>
        <location filename="../src/platform/linux/LinuxProcessLauncher.cpp" line="+436"/>
        <source>cannot start %1 from memory (%2) nor from a private copy (%3)</source>
        <extracomment>%1 is a program&apos;s name, %2 and %3 the system&apos;s reasons for each way of starting it.</extracomment>
        <translation>no se puede iniciar %1 ni desde la memoria (%2) ni desde una copia privada (%3)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot start %1: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede iniciar %1: %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/shell/FatalReport.cpp" line="+6"/>
        <source>&quot;It is a good day to die.&quot; (с)</source>
        <extracomment>The header of every error box, a quotation; &quot;(с)&quot; with the Cyrillic letter es.</extracomment>
        <translation>«Hoy es un buen día para morir.» (с)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> The program will be closed.</source>
        <translation> El programa se cerrará.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 is not original.</source>
        <extracomment>%1: the data archive&apos;s file name. &quot;Original&quot;: the archive is not the one the program shipped with.</extracomment>
        <translation>El archivo %1 no es el original.</translation>
    </message>
    <message>
        <location filename="../src/shell/FatalReport.h" line="+14"/>
        <source>The program is already running.</source>
        <translation>El programa ya está en ejecución.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphic files of movement of a pendulum are not found.</source>
        <extracomment>The frame pictures of the swing.</extracomment>
        <translation>No se encuentran las imágenes del movimiento del péndulo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file of prompt is not found.</source>
        <extracomment>The help picture shown behind the hot-key help.</extracomment>
        <translation>No se encuentra la imagen de ayuda.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files of graphic images are not found.</source>
        <extracomment>The icons and pictures the data archive unpacks.</extracomment>
        <translation>No se encuentran los archivos de imagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System files are not found.</source>
        <extracomment>The data archive beside the program.</extracomment>
        <translation>No se encuentran los archivos del sistema.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The working folder cannot be locked.</source>
        <translation>No se puede bloquear la carpeta de trabajo.</translation>
    </message>
</context>
<context>
    <name>PeriodReadout</name>
    <message>
        <location filename="../src/window/PeriodReadout.cpp" line="+28"/>
        <source>, mean of %1: %2 seconds</source>
        <extracomment>Said after &quot;Period 1.795 seconds&quot; from the second period counted on; %1 is how many periods, %2 their mean in seconds.</extracomment>
        <translation>, media de&#xa0;%1:&#xa0;%2 segundos</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>At speed %1 the pendulum does not swing.</source>
        <translation>A velocidad&#xa0;%1 el péndulo no oscila.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The swing&apos;s own period at speed %1: %2 seconds.</source>
        <extracomment>%1 is the speed slider&apos;s position, %2 the period in seconds.</extracomment>
        <translation>Período propio del péndulo a velocidad&#xa0;%1:&#xa0;%2 segundos.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No periods counted yet.</source>
        <translation>Aún no se ha medido ningún período.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Last periods (seconds): %1.</source>
        <extracomment>%1 is a list of periods in seconds, the latest last, separated by semicolons.</extracomment>
        <translation>Últimos períodos (segundos):&#xa0;%1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mean of %1: %2 seconds; sample standard deviation: %3 seconds.</source>
        <extracomment>%1 is how many periods, %2 their mean, %3 their sample standard deviation, both in seconds.</extracomment>
        <translation>Media de&#xa0;%1:&#xa0;%2 segundos; desviación típica muestral:&#xa0;%3 segundos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mean of 1: %1 seconds.</source>
        <translation>Media de 1:&#xa0;%1 segundos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The mean equals the swing&apos;s own period.</source>
        <translation>La media coincide con el período propio del péndulo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mean is %1 % above the swing&apos;s own period.</source>
        <extracomment>%1 is a percentage with one decimal.</extracomment>
        <translation>La media está un&#xa0;%1&#xa0;% por encima del período propio del péndulo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mean is %1 % below the swing&apos;s own period.</source>
        <translation>La media está un&#xa0;%1&#xa0;% por debajo del período propio del péndulo.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../src/shell/Session.cpp" line="+16"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>SliderTable</name>
    <message>
        <location filename="../src/window/SliderTable.cpp" line="+16"/>
        <source>Corner: </source>
        <extracomment>Status text of the deviation slider: &quot;Corner&quot; is the angle of deviation, not a corner.</extracomment>
        <translation>Ángulo: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed: </source>
        <translation>Velocidad: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Relative speed, 0 to 100: </source>
        <extracomment>What a screen reader hears before the speed slider&apos;s value.</extracomment>
        <translation>Velocidad relativa, de 0 a 100: </translation>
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
        <translation>Milisegundos entre fotogramas, de 1 a 200; fotogramas por segundo: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Factor of attenuation: </source>
        <extracomment>The damping factor.</extracomment>
        <translation>Coeficiente de amortiguamiento: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Damping, 0 to 2000: </source>
        <extracomment>What a screen reader hears before the damping slider&apos;s value.</extracomment>
        <translation>Amortiguamiento, de 0 a 2000: </translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 (rec. %2)</source>
        <extracomment>A slider&apos;s tooltip: its value, then the recommended value (&quot;rec.&quot; for recommended).</extracomment>
        <translation>%1 (recom. %2)</translation>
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
        <translation>El programa trabaja en su carpeta actual, que debe contener su archivo de
datos Data.qlx: al iniciar descomprime las imágenes en data/ y al salir las
borra. La orden instalada zavirel lo inicia en una carpeta propia,
$XDG_DATA_HOME/zavirel (~/.local/share/zavirel por omisión).
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The manual: man zavirel
</source>
        <extracomment>The last line of the answer to zavirel --help.</extracomment>
        <translation>El manual: man zavirel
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
        <translation>El programa trabaja en su carpeta actual, que debe contener su archivo de
datos Data.qlx: al iniciar descomprime las imágenes en data\ y al salir las
borra. Mantenga zavirel.exe junto a todo lo que venía con él (Data.qlx, las
DLL, las carpetas platforms y styles). Instalado, trabaja en
%LOCALAPPDATA%\Programs\Zavirel, desde donde lo inicia su entrada del menú
Inicio.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More: README.txt beside zavirel.exe
</source>
        <extracomment>The last line of the answer to zavirel --help.</extracomment>
        <translation>Más información: README.txt junto a zavirel.exe
</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../resources/TfrmMain.ui"/>
        <source>For automatic adjustment of quantity of the staff in a second it is necessary to use a flag &quot;Set FPS &quot;. If the flag for a long time does not vanish, optimum variant FPS is not found.</source>
        <extracomment>Help on the picture. &quot;Quantity of the staff in a second&quot; means frames per second; &quot;Set FPS&quot; is the check box of that name; the flag is that check box.</extracomment>
        <translation>Para ajustar automáticamente los fotogramas por segundo, marque la casilla «FPS&#xa0;auto». Si la casilla tarda mucho en desmarcarse, no se ha encontrado un valor óptimo.</translation>
    </message>
    <message>
        <location/>
        <source>To exit the program - &quot;Escape&quot;</source>
        <translation>Salir del programa – «Escape»</translation>
    </message>
    <message>
        <location/>
        <source>To start/stop a pendulum - &quot;Enter&quot;</source>
        <translation>Iniciar/detener el péndulo – «Intro»</translation>
    </message>
    <message>
        <location/>
        <source>To start/stop the counter of the period - &quot;Space&quot;</source>
        <translation>Iniciar/detener el contador del período – «Espacio»</translation>
    </message>
    <message>
        <location/>
        <source>&quot;Hot keys&quot;:</source>
        <extracomment>The heading of the hot-key help on the picture.</extracomment>
        <translation>Teclas rápidas:</translation>
    </message>
    <message>
        <location/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location/>
        <source>The maximal deviation (degrees)</source>
        <translation>Desviación máxima (grados)</translation>
    </message>
    <message>
        <location/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location/>
        <source>FPS</source>
        <extracomment>Frames per second (the frame-interval slider).</extracomment>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <location/>
        <source>Factor of attenuation</source>
        <extracomment>The damping factor.</extracomment>
        <translation>Coeficiente de amortiguamiento</translation>
    </message>
    <message>
        <location/>
        <source>Frame interval</source>
        <extracomment>Time between two frames of the animation.</extracomment>
        <translation>Intervalo entre fotogramas</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Set FPS</source>
        <extracomment>Check box: search by itself for the frames per second the machine keeps up with. Narrow: about 12 characters.</extracomment>
        <translation>&amp;FPS auto</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Delay</source>
        <extracomment>Check box: damping on (the swing dies down); not lag. Narrow: about 12 characters.</extracomment>
        <translation>A&amp;mortiguación</translation>
    </message>
    <message>
        <location/>
        <source>Parameters</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <location/>
        <source>The true deviation (degrees)</source>
        <extracomment>The angle the pendulum shows now.</extracomment>
        <translation>Desviación actual (grados)</translation>
    </message>
    <message>
        <location/>
        <source>The period (seconds)</source>
        <translation>Período (segundos)</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/window/Main.cpp" line="+150"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Move</source>
        <extracomment>Menu of the pendulum: start and stop its swing.</extracomment>
        <translation>&amp;Péndulo</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Period</source>
        <extracomment>Menu of the period counter (stopwatch for the swing&apos;s period).</extracomment>
        <translation>Pe&amp;ríodo</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/window/Main.cpp" line="-45"/>
        <source>To start the counter</source>
        <translation>Iniciar el contador</translation>
    </message>
    <message>
        <location filename="../src/window/Main.cpp" line="+5"/>
        <source>Period %1 second</source>
        <extracomment>Spoken by a screen reader: the measured period of the swing, %1 its seconds.</extracomment>
        <translation>Período: %1 segundo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Period %1 seconds</source>
        <translation>Período: %1 segundos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calc.</source>
        <extracomment>The period box while the counter runs (&quot;calculating&quot;); the box is narrow: 5 characters at most.</extracomment>
        <translation>Cálc.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To stop the counter</source>
        <translation>Detener el contador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Counting the period</source>
        <extracomment>Spoken by a screen reader as the period counter starts.</extracomment>
        <translation>Midiendo el período</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Pendulum stopped</source>
        <extracomment>Spoken by a screen reader.</extracomment>
        <translation>Péndulo detenido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pendulum swings</source>
        <extracomment>Spoken by a screen reader.</extracomment>
        <translation>El péndulo oscila</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Delay of %1 steps!</source>
        <extracomment>Status text: the frames are late, by %1 frame intervals (&quot;Delay&quot; here is lag, not damping).</extracomment>
        <translation>¡Retraso de %1 fotogramas!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calculation fps, result: %1</source>
        <extracomment>Status text: the automatic search for the frame rate has ended; %1 frames per second.</extracomment>
        <translation>Cálculo de FPS terminado, resultado: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Set FPS not checked</source>
        <translation>FPS auto desmarcada</translation>
    </message>
    <message>
        <location filename="../src/window/MainForm.cpp" line="+33"/>
        <source>Zavirel %1 — a damped pendulum, drawn frame by frame</source>
        <extracomment>The status bar at start; %1 the version.</extracomment>
        <translation>Zavirel %1 — un péndulo amortiguado, dibujado fotograma a fotograma</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hot keys: Enter starts and stops the pendulum, Space starts and stops the period counter, Escape ends the program.</source>
        <extracomment>Spoken by a screen reader as the window opens.</extracomment>
        <translation>Teclas rápidas: Intro inicia y detiene el péndulo, Espacio inicia y detiene el contador del período, Escape cierra el programa.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Frames on time</source>
        <extracomment>Status text and speech: the lag has ended.</extracomment>
        <translation>Fotogramas a tiempo</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Messages</source>
        <extracomment>The caption of the status bar&apos;s first panel, before the messages.</extracomment>
        <translation>Mensajes</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Pendulum</source>
        <extracomment>The name a screen reader gives the picture of the pendulum.</extracomment>
        <translation>Péndulo</translation>
    </message>
    <message>
        <location filename="../resources/TfrmMain.ui"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location/>
        <source>Clear the record of periods</source>
        <translation>Borrar la serie de períodos</translation>
    </message>
    <message>
        <location/>
        <source>Help</source>
        <translation>Ayuda</translation>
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
        <translation>Acerca de Zavirel</translation>
    </message>
    <message>
        <location filename="../src/window/MainClassroom.cpp" line="-14"/>
        <source>Record of periods cleared</source>
        <translation>Serie de períodos borrada</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Zavirel %1
A damped pendulum, drawn frame by frame.
Licence: MIT
Qt %2</source>
        <extracomment>%1 is the version, %2 the version of Qt the program runs on.</extracomment>
        <translation>Zavirel&#xa0;%1
Un péndulo amortiguado, dibujado fotograma a fotograma.
Licencia: MIT
Qt&#xa0;%2</translation>
    </message>
</context>
<context>
    <name>UnpackerStart</name>
    <message>
        <location filename="../src/datafolder/UnpackerStart.cpp" line="+47"/>
        <source>It is not enough space for unpacking of data(It is necessary %1 more byte).</source>
        <extracomment>%1: how many bytes more the disk must have free.</extracomment>
        <translation>No hay espacio suficiente para descomprimir los datos (faltan %1 bytes).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are the data archive&apos;s file names, %3 the system&apos;s reason.</extracomment>
        <translation>no se puede cambiar el nombre de %1 a %2: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot start %1: its checked copy could not be kept</source>
        <extracomment>%1 is the data archive&apos;s file name.</extracomment>
        <translation>no se puede iniciar %1: no se pudo conservar su copia comprobada</translation>
    </message>
</context>
<context>
    <name>UnpackingWait</name>
    <message>
        <location filename="../src/datafolder/UnpackingWait.cpp" line="+63"/>
        <source>the unpacking did not finish within %1 s</source>
        <translation>la descompresión no terminó en %1 s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the unpacker ended on signal %1</source>
        <translation>el descompresor terminó por la señal %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the unpacker ended with status %1</source>
        <translation>el descompresor terminó con el estado %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the unpacker ended before the last file was out</source>
        <translation>el descompresor terminó antes de extraer el último archivo</translation>
    </message>
</context>
</TS>
