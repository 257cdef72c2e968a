// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The desktop's windows on Wayland, where the program keeps its one copy per
// display itself: the lock in the user's runtime folder, and a second start
// that asks the running copy to come forward.

#include "WaylandDesktopWindows.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <sys/stat.h>

namespace {

// WAYLAND_DISPLAY and XDG_RUNTIME_DIR for one test, put back afterwards.
class Session
{
public:
    Session(const QByteArray &runtime, const QByteArray &display)
        : m_runtime(qgetenv("XDG_RUNTIME_DIR"))
        , m_display(qgetenv("WAYLAND_DISPLAY"))
    {
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("WAYLAND_DISPLAY", display);
    }
    ~Session()
    {
        qputenv("XDG_RUNTIME_DIR", m_runtime);
        qputenv("WAYLAND_DISPLAY", m_display);
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

private:
    const QByteArray m_runtime;
    const QByteArray m_display;
};

QByteArray privateFolder(const QTemporaryDir &dir)
{
    const QByteArray path = QFile::encodeName(dir.path());
    ::chmod(path.constData(), 0700);
    return path;
}

} // namespace

class WaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneCopyPerDisplay_data();
    void oneCopyPerDisplay();
    void onlyAPlaceOfTheUsersOwn_data();
    void onlyAPlaceOfTheUsersOwn();
    void aSecondStartBringsTheRunningCopyForward();
};

void WaylandTest::initTestCase()
{
    QApplication::setApplicationName(QStringLiteral("Zavirel"));
}

void WaylandTest::oneCopyPerDisplay_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("bothRun");
    QTest::newRow("one display") << QByteArray("wayland-0") << QByteArray("wayland-0") << false;
    QTest::newRow("two displays") << QByteArray("wayland-0") << QByteArray("wayland-1") << true;
    QTest::newRow("none named: the default") << QByteArray() << QByteArray("wayland-0") << false;
    QTest::newRow("one display by its path") << QByteArray("/run/a/wayland-0") << QByteArray("/run/a/wayland-0")
                                             << false;
    QTest::newRow("two displays by their paths")
        << QByteArray("/run/a/wayland-0") << QByteArray("/run/b/wayland-0") << true;
}

void WaylandTest::oneCopyPerDisplay()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, bothRun);
    QTemporaryDir runtime;
    const QByteArray folder = privateFolder(runtime);

    std::unique_ptr<DesktopWindows> running;
    {
        const Session session(folder, first);
        running = makeWaylandDesktopWindows();
        QVERIFY(running->claimSingleInstance());
    }
    const Session session(folder, second);
    const std::unique_ptr<DesktopWindows> another = makeWaylandDesktopWindows();
    QCOMPARE(another->claimSingleInstance(), bothRun);

    // The place is free again once the running copy has gone, however it went.
    running.reset();
    if (!bothRun)
        QVERIFY(makeWaylandDesktopWindows()->claimSingleInstance());
}

void WaylandTest::onlyAPlaceOfTheUsersOwn_data()
{
    QTest::addColumn<int>("runtimeMode");
    QTest::addColumn<int>("programMode");
    QTest::addColumn<bool>("kept");
    QTest::newRow("the user's alone") << 0700 << 0700 << true;
    QTest::newRow("a runtime folder others may enter") << 0755 << 0700 << false;
    QTest::newRow("a program folder others may write") << 0700 << 0777 << false;
}

// Where others could take or plant the lock, the program keeps no place:
// no other user may deny it its start. The folder's own lock still holds.
void WaylandTest::onlyAPlaceOfTheUsersOwn()
{
    QFETCH(int, runtimeMode);
    QFETCH(int, programMode);
    QFETCH(bool, kept);
    QTemporaryDir runtime;
    const QByteArray folder = QFile::encodeName(runtime.path());
    QVERIFY(QDir(runtime.path()).mkdir(QStringLiteral("zavirel")));
    QCOMPARE(::chmod((folder + "/zavirel").constData(), mode_t(programMode)), 0);
    QCOMPARE(::chmod(folder.constData(), mode_t(runtimeMode)), 0);
    const Session session(folder, "wayland-0");

    const std::unique_ptr<DesktopWindows> running = makeWaylandDesktopWindows();
    QVERIFY(running->claimSingleInstance());
    QCOMPARE(QFile::exists(runtime.filePath(QStringLiteral("zavirel/wayland-wayland-0.lock"))), kept);
    QCOMPARE(makeWaylandDesktopWindows()->claimSingleInstance(), !kept);
}

void WaylandTest::aSecondStartBringsTheRunningCopyForward()
{
    QTemporaryDir runtime;
    const Session session(privateFolder(runtime), "wayland-0");
    const std::unique_ptr<DesktopWindows> running = makeWaylandDesktopWindows();
    QVERIFY(running->claimSingleInstance());
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zavirel"));
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());

    qputenv("XDG_ACTIVATION_TOKEN", "the launcher's token");
    const std::unique_ptr<DesktopWindows> second = makeWaylandDesktopWindows();
    QVERIFY(!second->claimSingleInstance());
    second->bringForward("TfrmMain", QStringLiteral("Zavirel"));
    // The running copy restores its window and asks for the keyboard with
    // the second start's token, which the second start no longer holds.
    QTRY_VERIFY(!window.isMinimized());
    QTRY_VERIFY(window.isActiveWindow());
    QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("the launcher's token"));
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

QTEST_MAIN(WaylandTest)
#include "tst_wayland.moc"
