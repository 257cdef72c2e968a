<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Uso: zavirel [--help | --version]

Muestra en una ventana un péndulo amortiguado animado: 41 imágenes, una por
grado de desviación, elegidas según el reloj. Los deslizadores ajustan la
desviación, la velocidad, el intervalo entre fotogramas y el amortiguamiento;
Intro inicia y detiene el péndulo, Espacio el contador del período, Escape
cierra el programa.

El programa trabaja en su carpeta actual, que debe contener su archivo de
datos Data.qlx: al iniciar descomprime las imágenes en data/ y al salir las
borra. La orden instalada zavirel lo inicia en una carpeta propia,
$XDG_DATA_HOME/zavirel (~/.local/share/zavirel por omisión).

  --help     mostrar este texto y salir
  --version  mostrar la versión y salir

El manual: man zavirel
</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/app/FatalReport.cpp" line="+6"/>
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
        <location filename="../src/app/FatalReport.h" line="+14"/>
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
    <name>Session</name>
    <message>
        <location filename="../src/app/Session.cpp" line="+16"/>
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
        <location filename="../src/window/Main.cpp" line="+174"/>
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
        <location filename="../src/window/Main.cpp" line="-43"/>
        <source>To start the counter</source>
        <translation>Iniciar el contador</translation>
    </message>
    <message>
        <location filename="../src/window/Main.cpp" line="+4"/>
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
        <location line="+3"/>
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
        <location line="+49"/>
        <source>Messages</source>
        <extracomment>The caption of the status bar&apos;s first panel, before the messages.</extracomment>
        <translation>Mensajes</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Pendulum</source>
        <extracomment>The name a screen reader gives the picture of the pendulum.</extracomment>
        <translation>Péndulo</translation>
    </message>
</context>
<context>
    <name>UnpackerStart</name>
    <message>
        <location filename="../src/datafolder/UnpackerStart.cpp" line="+40"/>
        <source>The file %1 is not original.</source>
        <extracomment>%1: the data archive&apos;s file name. &quot;Original&quot;: the archive is not the one the program shipped with.</extracomment>
        <translation>El archivo %1 no es el original.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It is not enough space for unpacking of data(It is necessary %1 more byte).</source>
        <extracomment>%1: how many bytes more the disk must have free.</extracomment>
        <translation>No hay espacio suficiente para descomprimir los datos (faltan %1 bytes).</translation>
    </message>
</context>
</TS>
