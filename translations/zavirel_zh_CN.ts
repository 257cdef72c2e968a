<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>用法：zavirel [--help | --version]

在窗口中显示一个带阻尼的单摆动画：共 41 幅图像，偏角每一度一幅，按时钟选取。
滑块用于设置偏角、速度、帧间隔和阻尼；Enter 启动和停止单摆，空格键启动和停止
周期计时，Escape 退出程序。

程序在当前文件夹中运行，该文件夹中必须有它的数据包 Data.qlx：启动时把图像解压
到 data/，退出时再将其删除。安装后的 zavirel 命令会在你自己的文件夹
$XDG_DATA_HOME/zavirel（默认为 ~/.local/share/zavirel）中启动它。

  --help     显示此说明并退出
  --version  显示版本并退出

手册：man zavirel
</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/app/FatalReport.cpp" line="+6"/>
        <source>&quot;It is a good day to die.&quot; (с)</source>
        <extracomment>The header of every error box, a quotation; &quot;(с)&quot; with the Cyrillic letter es.</extracomment>
        <translation>“今天是个赴死的好日子。” (с)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> The program will be closed.</source>
        <translation>程序即将关闭。</translation>
    </message>
    <message>
        <location filename="../src/app/FatalReport.h" line="+14"/>
        <source>The program is already running.</source>
        <translation>程序已在运行。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphic files of movement of a pendulum are not found.</source>
        <extracomment>The frame pictures of the swing.</extracomment>
        <translation>找不到单摆运动的图像文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file of prompt is not found.</source>
        <extracomment>The help picture shown behind the hot-key help.</extracomment>
        <translation>找不到提示图片文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files of graphic images are not found.</source>
        <extracomment>The icons and pictures the data archive unpacks.</extracomment>
        <translation>找不到图像文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System files are not found.</source>
        <extracomment>The data archive beside the program.</extracomment>
        <translation>找不到系统文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The working folder cannot be locked.</source>
        <translation>无法锁定工作文件夹。</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../src/app/Session.cpp" line="+16"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>SliderTable</name>
    <message>
        <location filename="../src/window/SliderTable.cpp" line="+16"/>
        <source>Corner: </source>
        <extracomment>Status text of the deviation slider: &quot;Corner&quot; is the angle of deviation, not a corner.</extracomment>
        <translation>摆角：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed: </source>
        <translation>速度：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Relative speed, 0 to 100: </source>
        <extracomment>What a screen reader hears before the speed slider&apos;s value.</extracomment>
        <translation>相对速度，0 到 100：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FPS: </source>
        <extracomment>Frames per second.</extracomment>
        <translation>帧率：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Milliseconds between frames, 1 to 200; frames per second: </source>
        <extracomment>What a screen reader hears before the frame-interval slider&apos;s frames per second.</extracomment>
        <translation>帧间隔毫秒数，1 到 200；每秒帧数：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Factor of attenuation: </source>
        <extracomment>The damping factor.</extracomment>
        <translation>阻尼系数：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Damping, 0 to 2000: </source>
        <extracomment>What a screen reader hears before the damping slider&apos;s value.</extracomment>
        <translation>阻尼，0 到 2000：</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 (rec. %2)</source>
        <extracomment>A slider&apos;s tooltip: its value, then the recommended value (&quot;rec.&quot; for recommended).</extracomment>
        <translation>%1（推荐 %2）</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../resources/TfrmMain.ui"/>
        <source>For automatic adjustment of quantity of the staff in a second it is necessary to use a flag &quot;Set FPS &quot;. If the flag for a long time does not vanish, optimum variant FPS is not found.</source>
        <extracomment>Help on the picture. &quot;Quantity of the staff in a second&quot; means frames per second; &quot;Set FPS&quot; is the check box of that name; the flag is that check box.</extracomment>
        <translation>要自动调整每秒帧数，请勾选“自动帧率”。如果勾选长时间不消失，说明没有找到最佳帧率。</translation>
    </message>
    <message>
        <location/>
        <source>To exit the program - &quot;Escape&quot;</source>
        <translation>退出程序 —“Escape”</translation>
    </message>
    <message>
        <location/>
        <source>To start/stop a pendulum - &quot;Enter&quot;</source>
        <translation>启动/停止单摆 —“Enter”</translation>
    </message>
    <message>
        <location/>
        <source>To start/stop the counter of the period - &quot;Space&quot;</source>
        <translation>启动/停止周期计时 —“空格”</translation>
    </message>
    <message>
        <location/>
        <source>&quot;Hot keys&quot;:</source>
        <extracomment>The heading of the hot-key help on the picture.</extracomment>
        <translation>快捷键：</translation>
    </message>
    <message>
        <location/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location/>
        <source>The maximal deviation (degrees)</source>
        <translation>最大摆角（度）</translation>
    </message>
    <message>
        <location/>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <location/>
        <source>FPS</source>
        <extracomment>Frames per second (the frame-interval slider).</extracomment>
        <translation>每秒帧数</translation>
    </message>
    <message>
        <location/>
        <source>Factor of attenuation</source>
        <extracomment>The damping factor.</extracomment>
        <translation>阻尼系数</translation>
    </message>
    <message>
        <location/>
        <source>Frame interval</source>
        <extracomment>Time between two frames of the animation.</extracomment>
        <translation>帧间隔</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Set FPS</source>
        <extracomment>Check box: search by itself for the frames per second the machine keeps up with. Narrow: about 12 characters.</extracomment>
        <translation>自动帧率(&amp;S)</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Delay</source>
        <extracomment>Check box: damping on (the swing dies down); not lag. Narrow: about 12 characters.</extracomment>
        <translation>阻尼(&amp;D)</translation>
    </message>
    <message>
        <location/>
        <source>Parameters</source>
        <translation>读数</translation>
    </message>
    <message>
        <location/>
        <source>The true deviation (degrees)</source>
        <extracomment>The angle the pendulum shows now.</extracomment>
        <translation>当前摆角（度）</translation>
    </message>
    <message>
        <location/>
        <source>The period (seconds)</source>
        <translation>周期（秒）</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/window/Main.cpp" line="+174"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Move</source>
        <extracomment>Menu of the pendulum: start and stop its swing.</extracomment>
        <translation>单摆(&amp;M)</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Period</source>
        <extracomment>Menu of the period counter (stopwatch for the swing&apos;s period).</extracomment>
        <translation>周期(&amp;P)</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/window/Main.cpp" line="-43"/>
        <source>To start the counter</source>
        <translation>开始计时</translation>
    </message>
    <message>
        <location filename="../src/window/Main.cpp" line="+4"/>
        <source>Period %1 second</source>
        <extracomment>Spoken by a screen reader: the measured period of the swing, %1 its seconds.</extracomment>
        <translation>周期 %1 秒</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Period %1 seconds</source>
        <translation>周期 %1 秒</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calc.</source>
        <extracomment>The period box while the counter runs (&quot;calculating&quot;); the box is narrow: 5 characters at most.</extracomment>
        <translation>计时中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To stop the counter</source>
        <translation>停止计时</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Counting the period</source>
        <extracomment>Spoken by a screen reader as the period counter starts.</extracomment>
        <translation>正在测量周期</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Pendulum stopped</source>
        <extracomment>Spoken by a screen reader.</extracomment>
        <translation>单摆已停止</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pendulum swings</source>
        <extracomment>Spoken by a screen reader.</extracomment>
        <translation>单摆正在摆动</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Delay of %1 steps!</source>
        <extracomment>Status text: the frames are late, by %1 frame intervals (&quot;Delay&quot; here is lag, not damping).</extracomment>
        <translation>延迟 %1 帧！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calculation fps, result: %1</source>
        <extracomment>Status text: the automatic search for the frame rate has ended; %1 frames per second.</extracomment>
        <translation>帧率计算完成，结果：%1</translation>
    </message>
    <message>
        <location filename="../src/window/MainForm.cpp" line="+33"/>
        <source>Zavirel %1 — a damped pendulum, drawn frame by frame</source>
        <extracomment>The status bar at start; %1 the version.</extracomment>
        <translation>Zavirel %1 — 阻尼摆，逐帧绘制</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hot keys: Enter starts and stops the pendulum, Space starts and stops the period counter, Escape ends the program.</source>
        <extracomment>Spoken by a screen reader as the window opens.</extracomment>
        <translation>快捷键：Enter 启动和停止单摆，空格键启动和停止周期计时，Escape 退出程序。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Frames on time</source>
        <extracomment>Status text and speech: the lag has ended.</extracomment>
        <translation>帧已恢复准时</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Messages</source>
        <extracomment>The caption of the status bar&apos;s first panel, before the messages.</extracomment>
        <translation>消息</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Pendulum</source>
        <extracomment>The name a screen reader gives the picture of the pendulum.</extracomment>
        <translation>单摆</translation>
    </message>
</context>
<context>
    <name>UnpackerStart</name>
    <message>
        <location filename="../src/datafolder/UnpackerStart.cpp" line="+40"/>
        <source>The file %1 is not original.</source>
        <extracomment>%1: the data archive&apos;s file name. &quot;Original&quot;: the archive is not the one the program shipped with.</extracomment>
        <translation>文件 %1 不是原始文件。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It is not enough space for unpacking of data(It is necessary %1 more byte).</source>
        <extracomment>%1: how many bytes more the disk must have free.</extracomment>
        <translation>没有足够的空间解压数据（还需要 %1 字节）。</translation>
    </message>
</context>
</TS>
