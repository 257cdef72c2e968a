<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Utilisation : zavirel [--help | --version]

Affiche dans une fenêtre un pendule amorti animé : 41 images, une par degré
d’écart, choisies d’après l’horloge. Des curseurs règlent l’écart, la vitesse,
l’intervalle entre images et l’amortissement ; Entrée lance et arrête le
pendule, Espace le compteur de période, Échap quitte le programme.

Le programme travaille dans son dossier courant, qui doit contenir son
archive de données Data.qlx : il décompresse les images dans data/ au
démarrage et les supprime en quittant. La commande installée zavirel le lance
dans un dossier à vous, $XDG_DATA_HOME/zavirel (~/.local/share/zavirel par
défaut).

  --help     afficher ce texte et quitter
  --version  afficher la version et quitter

Le manuel : man zavirel
</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/app/FatalReport.cpp" line="+6"/>
        <source>&quot;It is a good day to die.&quot; (с)</source>
        <extracomment>The header of every error box, a quotation; &quot;(с)&quot; with the Cyrillic letter es.</extracomment>
        <translation>«&#xa0;C’est un beau jour pour mourir.&#xa0;» (с)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> The program will be closed.</source>
        <translation> Le programme va être fermé.</translation>
    </message>
    <message>
        <location filename="../src/app/FatalReport.h" line="+14"/>
        <source>The program is already running.</source>
        <translation>Le programme est déjà lancé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphic files of movement of a pendulum are not found.</source>
        <extracomment>The frame pictures of the swing.</extracomment>
        <translation>Les images du mouvement du pendule sont introuvables.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file of prompt is not found.</source>
        <extracomment>The help picture shown behind the hot-key help.</extracomment>
        <translation>L’image d’aide est introuvable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files of graphic images are not found.</source>
        <extracomment>The icons and pictures the data archive unpacks.</extracomment>
        <translation>Les fichiers d’images sont introuvables.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System files are not found.</source>
        <extracomment>The data archive beside the program.</extracomment>
        <translation>Les fichiers système sont introuvables.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The working folder cannot be locked.</source>
        <translation>Impossible de verrouiller le dossier de travail.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../src/app/Session.cpp" line="+16"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>SliderTable</name>
    <message>
        <location filename="../src/window/SliderTable.cpp" line="+16"/>
        <source>Corner: </source>
        <extracomment>Status text of the deviation slider: &quot;Corner&quot; is the angle of deviation, not a corner.</extracomment>
        <translation>Angle&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed: </source>
        <translation>Vitesse&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Relative speed, 0 to 100: </source>
        <extracomment>What a screen reader hears before the speed slider&apos;s value.</extracomment>
        <translation>Vitesse relative, de 0 à 100&#xa0;: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FPS: </source>
        <extracomment>Frames per second.</extracomment>
        <translation>IPS&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Milliseconds between frames, 1 to 200; frames per second: </source>
        <extracomment>What a screen reader hears before the frame-interval slider&apos;s frames per second.</extracomment>
        <translation>Millisecondes entre deux images, de 1 à 200&#xa0;; images par seconde&#xa0;: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Factor of attenuation: </source>
        <extracomment>The damping factor.</extracomment>
        <translation>Coefficient d’amortissement&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Damping, 0 to 2000: </source>
        <extracomment>What a screen reader hears before the damping slider&apos;s value.</extracomment>
        <translation>Amortissement, de 0 à 2000&#xa0;: </translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 (rec. %2)</source>
        <extracomment>A slider&apos;s tooltip: its value, then the recommended value (&quot;rec.&quot; for recommended).</extracomment>
        <translation>%1 (conseillé&#xa0;: %2)</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../resources/TfrmMain.ui"/>
        <source>For automatic adjustment of quantity of the staff in a second it is necessary to use a flag &quot;Set FPS &quot;. If the flag for a long time does not vanish, optimum variant FPS is not found.</source>
        <extracomment>Help on the picture. &quot;Quantity of the staff in a second&quot; means frames per second; &quot;Set FPS&quot; is the check box of that name; the flag is that check box.</extracomment>
        <translation>Pour régler automatiquement le nombre d’images par seconde, cochez la case «&#xa0;IPS auto&#xa0;». Si la case reste longtemps cochée, aucune valeur optimale n’a été trouvée.</translation>
    </message>
    <message>
        <location/>
        <source>To exit the program - &quot;Escape&quot;</source>
        <translation>Quitter le programme – «&#xa0;Échap&#xa0;»</translation>
    </message>
    <message>
        <location/>
        <source>To start/stop a pendulum - &quot;Enter&quot;</source>
        <translation>Lancer/arrêter le pendule – «&#xa0;Entrée&#xa0;»</translation>
    </message>
    <message>
        <location/>
        <source>To start/stop the counter of the period - &quot;Space&quot;</source>
        <translation>Lancer/arrêter le compteur de période – «&#xa0;Espace&#xa0;»</translation>
    </message>
    <message>
        <location/>
        <source>&quot;Hot keys&quot;:</source>
        <extracomment>The heading of the hot-key help on the picture.</extracomment>
        <translation>Raccourcis clavier&#xa0;:</translation>
    </message>
    <message>
        <location/>
        <source>Options</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location/>
        <source>The maximal deviation (degrees)</source>
        <translation>Écart maximal (degrés)</translation>
    </message>
    <message>
        <location/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location/>
        <source>FPS</source>
        <extracomment>Frames per second (the frame-interval slider).</extracomment>
        <translation>Images par seconde</translation>
    </message>
    <message>
        <location/>
        <source>Factor of attenuation</source>
        <extracomment>The damping factor.</extracomment>
        <translation>Coefficient d’amortissement</translation>
    </message>
    <message>
        <location/>
        <source>Frame interval</source>
        <extracomment>Time between two frames of the animation.</extracomment>
        <translation>Intervalle entre images</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Set FPS</source>
        <extracomment>Check box: search by itself for the frames per second the machine keeps up with. Narrow: about 12 characters.</extracomment>
        <translation>&amp;IPS auto</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Delay</source>
        <extracomment>Check box: damping on (the swing dies down); not lag. Narrow: about 12 characters.</extracomment>
        <translation>A&amp;mortissement</translation>
    </message>
    <message>
        <location/>
        <source>Parameters</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <location/>
        <source>The true deviation (degrees)</source>
        <extracomment>The angle the pendulum shows now.</extracomment>
        <translation>Écart actuel (degrés)</translation>
    </message>
    <message>
        <location/>
        <source>The period (seconds)</source>
        <translation>Période (secondes)</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/window/Main.cpp" line="+174"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Move</source>
        <extracomment>Menu of the pendulum: start and stop its swing.</extracomment>
        <translation>&amp;Pendule</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Period</source>
        <extracomment>Menu of the period counter (stopwatch for the swing&apos;s period).</extracomment>
        <translation>Pé&amp;riode</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/window/Main.cpp" line="-43"/>
        <source>To start the counter</source>
        <translation>Démarrer le compteur</translation>
    </message>
    <message>
        <location filename="../src/window/Main.cpp" line="+4"/>
        <source>Period %1 second</source>
        <extracomment>Spoken by a screen reader: the measured period of the swing, %1 its seconds.</extracomment>
        <translation>Période&#xa0;: %1 seconde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Period %1 seconds</source>
        <translation>Période en secondes&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calc.</source>
        <extracomment>The period box while the counter runs (&quot;calculating&quot;); the box is narrow: 5 characters at most.</extracomment>
        <translation>Calc.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To stop the counter</source>
        <translation>Arrêter le compteur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Counting the period</source>
        <extracomment>Spoken by a screen reader as the period counter starts.</extracomment>
        <translation>Mesure de la période</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Pendulum stopped</source>
        <extracomment>Spoken by a screen reader.</extracomment>
        <translation>Pendule arrêté</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pendulum swings</source>
        <extracomment>Spoken by a screen reader.</extracomment>
        <translation>Le pendule oscille</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Delay of %1 steps!</source>
        <extracomment>Status text: the frames are late, by %1 frame intervals (&quot;Delay&quot; here is lag, not damping).</extracomment>
        <translation>Retard de %1 images&#xa0;!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calculation fps, result: %1</source>
        <extracomment>Status text: the automatic search for the frame rate has ended; %1 frames per second.</extracomment>
        <translation>Calcul des IPS terminé, résultat&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/window/MainForm.cpp" line="+33"/>
        <source>Zavirel %1 — a damped pendulum, drawn frame by frame</source>
        <extracomment>The status bar at start; %1 the version.</extracomment>
        <translation>Zavirel %1 — un pendule amorti, dessiné image par image</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hot keys: Enter starts and stops the pendulum, Space starts and stops the period counter, Escape ends the program.</source>
        <extracomment>Spoken by a screen reader as the window opens.</extracomment>
        <translation>Raccourcis clavier&#xa0;: Entrée lance et arrête le pendule, Espace lance et arrête le compteur de période, Échap quitte le programme.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Frames on time</source>
        <extracomment>Status text and speech: the lag has ended.</extracomment>
        <translation>Images de nouveau à l’heure</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Messages</source>
        <extracomment>The caption of the status bar&apos;s first panel, before the messages.</extracomment>
        <translation>Messages</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Pendulum</source>
        <extracomment>The name a screen reader gives the picture of the pendulum.</extracomment>
        <translation>Pendule</translation>
    </message>
</context>
<context>
    <name>UnpackerStart</name>
    <message>
        <location filename="../src/datafolder/UnpackerStart.cpp" line="+40"/>
        <source>The file %1 is not original.</source>
        <extracomment>%1: the data archive&apos;s file name. &quot;Original&quot;: the archive is not the one the program shipped with.</extracomment>
        <translation>Le fichier %1 n’est pas l’original.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It is not enough space for unpacking of data(It is necessary %1 more byte).</source>
        <extracomment>%1: how many bytes more the disk must have free.</extracomment>
        <translation>Espace insuffisant pour décompresser les données (il manque %1 octets).</translation>
    </message>
</context>
</TS>
