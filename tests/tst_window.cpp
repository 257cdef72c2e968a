// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The main window on the real widgets: Start and Stop, the hot keys, closing,
// the reports when pictures go missing, and where the window opens.

#include "AnimationState.h"
#include "DataFolder.h"
#include "FatalReport.h"
#include "FormControls.h"
#include "Main.h"
#include "Move.h"
#include "StartUp.h"
#include "TestServices.h"
#include "WindowFixture.h"
#include "WindowPlacement.h"

#include <QtTest>

class WindowTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startAndStop();
    void stopWithoutPrompt();
    void brokenFrameWhileSwinging_data();
    void brokenFrameWhileSwinging();
    void hotKeysBeatTheFocusedControl_data();
    void hotKeysBeatTheFocusedControl();
    void closingWhileSwingingStopsFirst();
    void minimizingEndsNothing();
    void theWorkerReadsNoIntervalOfNought();
    void secondCopyInTheSameFolder();
    void noPlaceForTheLock();
    void constructorOnlyBuilds();
    void placement_data();
    void placement();

private:
    bool createWindow();
    bool waitForFrames(quint64 count);
};

// A folder of its own for every test: some change it.
void WindowTest::init()
{
    makeFolder();
    makeServices();
}

void WindowTest::cleanup()
{
    closeWindow();
    m_folder.reset();
}

bool WindowTest::createWindow()
{
    m_window = StartUp::run(m_services->services());
    if (!m_services->session.errors.isEmpty()) {
        qWarning() << "the window did not come up:" << m_services->session.errors;
        return false;
    }
    m_ui = std::make_unique<FormControls>(*m_window);
    m_ui->chbAutoFPS->setChecked(false);
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}

bool WindowTest::waitForFrames(quint64 count)
{
    // Every due frame needs the clock to move on by one interval.
    return waitUntil([&] {
        m_services->clock.set(m_services->clock.now() + m_ui->trbFPS->value() / 100000000.0);
        return m_ui->imgBackGround->loadCount() >= count;
    });
}

void WindowTest::startAndStop()
{
    QVERIFY(createWindow());
    const QList<QLabel *> help{m_ui->lblHelp1, m_ui->lblHelp2, m_ui->lblHelp3,
                               m_ui->lblHelp4, m_ui->lblHelp5};
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Zavirel"));
    QCOMPARE(m_ui->btnPlayStop->text(), QStringLiteral("Start"));
    QCOMPARE(m_ui->imgBackGround->fileName(), QStringLiteral("data\\bg.bmp"));

    m_window->btnPlayStopClick();
    QCOMPARE(m_window->animationState().Playing, std::uint8_t(1));
    QCOMPARE(m_ui->btnPlayStop->text(), QStringLiteral("Stop"));
    QCOMPARE(m_ui->itmStart->text(), QStringLiteral("Stop"));
    for (QLabel *label : help)
        QVERIFY(!label->isVisible());
    QVERIFY(waitForFrames(m_ui->imgBackGround->loadCount() + 3));
    QVERIFY(m_ui->imgBackGround->fileName().startsWith(QStringLiteral("data\\Kadr")));

    m_window->btnPlayStopClick();
    QCOMPARE(m_window->animationState().Playing, std::uint8_t(0));
    QVERIFY(m_window->animationState().MoveThread->isPaused());
    QCOMPARE(m_ui->btnPlayStop->text(), QStringLiteral("Start"));
    QCOMPARE(m_ui->itmStart->text(), QStringLiteral("Start"));
    for (QLabel *label : help)
        QVERIFY(label->isVisible());
    QCOMPARE(m_ui->imgBackGround->fileName(), QStringLiteral("data\\bg.bmp"));

    // Stopped, the worker shows nothing more however far the clock runs.
    const quint64 shown = m_ui->imgBackGround->loadCount();
    m_services->clock.set(m_services->clock.now() + 0.001);
    QTest::qWait(50);
    QCOMPARE(m_ui->imgBackGround->loadCount(), shown);
    QVERIFY(m_services->session.errors.isEmpty());
}

void WindowTest::stopWithoutPrompt()
{
    QVERIFY(createWindow());
    m_window->btnPlayStopClick();
    QVERIFY(QFile::remove("data/bg.bmp"));
    m_window->btnPlayStopClick();

    QCOMPARE(m_services->session.errors, QStringList{FatalReportText(Messages::promptMissing)});
    QCOMPARE(m_services->session.endings, QList<int>{0});
    QCOMPARE(m_window->animationState().Playing, std::uint8_t(0));
}

void WindowTest::brokenFrameWhileSwinging_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: the file is removed

    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("BM this is not a bitmap at all");
}

void WindowTest::brokenFrameWhileSwinging()
{
    QFETCH(QByteArray, contents);

    // At the start values the first frame is Kadr0.
    QVERIFY(QFile::remove("data/Kadr0.bmp"));
    if (!contents.isEmpty()) {
        QFile file("data/Kadr0.bmp");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QVERIFY(createWindow());
    m_window->btnPlayStopClick();

    QVERIFY(waitUntil([&] { return !m_services->session.endings.isEmpty(); }));
    QCOMPARE(m_services->session.errors, QStringList{FatalReportText(Messages::framesMissing)});
    QCOMPARE(m_services->session.endings, QList<int>{0});
    QCOMPARE(m_window->animationState().Playing, std::uint8_t(0));
}

void WindowTest::hotKeysBeatTheFocusedControl_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");

    for (const char *focus : {"chbAutoFPS", "trbUgol", "btnExit", "edtNastUgol"}) {
        QTest::addRow("Enter on %s", focus) << QString::fromLatin1(focus) << int(Qt::Key_Return);
        QTest::addRow("keypad Enter on %s", focus) << QString::fromLatin1(focus) << int(Qt::Key_Enter);
        QTest::addRow("Escape on %s", focus) << QString::fromLatin1(focus) << int(Qt::Key_Escape);
    }
}

void WindowTest::hotKeysBeatTheFocusedControl()
{
    QFETCH(QString, focus);
    QFETCH(int, key);

    QVERIFY(createWindow());
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *target = m_window->findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus();
    const bool autoFps = m_ui->chbAutoFPS->isChecked();

    const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target, Qt::Key(key), modifiers);

    if (key == Qt::Key_Escape) {
        QCOMPARE(m_services->session.endings, QList<int>{0});
        QCOMPARE(m_window->animationState().Playing, std::uint8_t(0));
    } else {
        QCOMPARE(m_window->animationState().Playing, std::uint8_t(1));
        QVERIFY(m_services->session.endings.isEmpty());
    }
    QCOMPARE(m_ui->chbAutoFPS->isChecked(), autoFps); // the control itself saw nothing
}

void WindowTest::closingWhileSwingingStopsFirst()
{
    QVERIFY(createWindow());
    m_window->btnPlayStopClick();
    QVERIFY(waitForFrames(m_ui->imgBackGround->loadCount() + 1));

    m_window->close();
    QCOMPARE(m_window->animationState().Playing, std::uint8_t(0));
    QCOMPARE(m_ui->imgBackGround->fileName(), QStringLiteral("data\\bg.bmp"));
    QCOMPARE(m_ui->btnPlayStop->text(), QStringLiteral("Start"));
    QCOMPARE(m_services->session.endings, QList<int>{0});
}

// The window refuses full screen and maximised, not minimised; a minimised
// window is no hidden one, so nothing ends, and it comes back as it was.
void WindowTest::minimizingEndsNothing()
{
    QVERIFY(createWindow());
    m_window->showMinimized();
    QVERIFY(m_window->isMinimized());
    QVERIFY(m_window->isVisible());
    m_window->showNormal();
    QVERIFY(!m_window->isMinimized());
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_services->session.endings, QList<int>());
    QCOMPARE(m_services->session.errors, QStringList());
}

// The worker divides by the frame interval: whatever range the form gives
// the slider, it reads a position of 1 at least.
void WindowTest::theWorkerReadsNoIntervalOfNought()
{
    QVERIFY(createWindow());
    const MoveView &worker = *m_window; // what the worker sees of the window
    m_ui->trbFPS->setMinimum(0);
    m_ui->trbFPS->setValue(0);
    QCOMPARE(worker.controls().fps.load(), 1);
    m_ui->trbFPS->setValue(7);
    QCOMPARE(worker.controls().fps.load(), 7);
}

void WindowTest::secondCopyInTheSameFolder()
{
    QVERIFY(createWindow());
    TestServices second;
    const std::unique_ptr<TfrmMain> refused = StartUp::run(second.services());
    QVERIFY(!refused);
    QCOMPARE(second.session.errors, QStringList{FatalReportText(Messages::alreadyRunning)});
    QCOMPARE(second.session.endings, QList<int>{0});
    QVERIFY(m_services->session.errors.isEmpty());
    QVERIFY(QFile::exists("data/Kadr20.bmp")); // a refused copy cleans nothing away
}

// Without a place of the user's own for the lock, the program does not run
// unguarded: it says so, and touches nothing.
void WindowTest::noPlaceForTheLock()
{
    class NoPlace final : public FolderLock
    {
    public:
        Outcome acquire() override { return Outcome::Unavailable; }
    };
    const QStringList before = m_folder->contents();
    m_services->folderLock = std::make_unique<NoPlace>();
    const std::unique_ptr<TfrmMain> refused = StartUp::run(m_services->services());
    QVERIFY(!refused);
    QCOMPARE(m_services->session.errors, QStringList{FatalReportText(Messages::folderUnlockable)});
    QCOMPARE(m_services->session.endings, QList<int>{0});
    QCOMPARE(m_folder->contents(), before);
}

// The start-up makes the window and then gives it its name, its pictures and
// its worker: made on its own, the window is the layout's, and nothing of the
// start-up has run (no lock, no check, no report).
void WindowTest::constructorOnlyBuilds()
{
    const QStringList before = m_folder->contents();
    TfrmMain window(m_services->services());
    const FormControls ui(window);
    QCOMPARE(window.windowTitle(), QStringLiteral("zvr"));
    QCOMPARE(ui.imgBackGround->fileName(), QString());
    QVERIFY(!window.animationState().MoveThread);
    QCOMPARE(m_services->session.errors, QStringList());
    QVERIFY(m_services->session.endings.isEmpty());
    QCOMPARE(m_folder->contents(), before);
    // Nor is the folder's lock taken: the program still starts here.
    QVERIFY(createWindow());
}

void WindowTest::placement_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("client");

    // The window is 643 x 422; openbox's frame makes it 645 x 443.
    const QMargins openbox(1, 20, 1, 1);
    QTest::newRow("no window manager") << QMargins() << QRect(0, 0, 1280, 800) << QPoint(318, 189);
    QTest::newRow("centred by the frame") << openbox << QRect(0, 0, 1280, 800) << QPoint(318, 198);
    QTest::newRow("below a panel") << openbox << QRect(0, 30, 1280, 770) << QPoint(318, 213);
    // 1366 x 768 at scale 2.
    QTest::newRow("taller than the area") << openbox << QRect(0, 0, 683, 384) << QPoint(20, 20);
    QTest::newRow("larger, on a second screen") << openbox << QRect(1280, 0, 640, 400) << QPoint(1281, 20);
}

void WindowTest::placement()
{
    QFETCH(QMargins, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, client);
    QCOMPARE(WindowPlacement::centred(QSize(643, 422), frame, area), client);
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
