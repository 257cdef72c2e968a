// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "DisplayLoss.h"

#include "Main.h"
#include "StartUp.h"
#include "Display.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>
#include <unistd.h>

namespace {

// "zavirel: the X11 display went away", or Wayland's; made once the display is chosen.
QByteArray g_line;

struct HeldMessage
{
    QtMsgType type;
    QString category;
    QString text;
};

QtMessageHandler g_qtHandler = nullptr;
QList<HeldMessage> g_held; // written on the UI thread alone, while Qt sets itself up
std::thread::id g_uiThread;
std::atomic<bool> g_ending{false};

// The program's window, from the moment it is being made; on the UI thread.
TfrmMain *programWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *main = qobject_cast<TfrmMain *>(window))
            return main;
    }
    return nullptr;
}

void say(const char *line, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(STDERR_FILENO, line, length);
        if (written <= 0)
            return;
        line += written;
        length -= std::size_t(written);
    }
}

// Says the line and ends with status 1. Qt's threads may see the break at the
// same moment (Wayland's event thread and the UI thread): the line is said
// once, by the first, and the others wait for its end.
[[noreturn]] void sayOnceAndExit(const QByteArray &line)
{
    if (!g_ending.exchange(true)) {
        say(line.constData(), std::size_t(line.size()));
        std::_Exit(1);
    }
    if (std::this_thread::get_id() == g_uiThread) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::_Exit(1);
    }
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

void whileStartingUp(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt has no say yet in whether its connection broke: a new one tells
    // whether the display is still there. Qt gives up on the platform when it
    // cannot connect, and Xlib, under Qt, ends the process when its
    // connection breaks, each after a message: the display gone since our
    // first look at it.
    if (!DesktopDisplay::reachable())
        sayOnceAndExit(g_line);
    if (type == QtFatalMsg)
        sayOnceAndExit("zavirel: " + text.section(QLatin1Char('\n'), 0, 0).toLocal8Bit() + '\n');
    if (std::this_thread::get_id() != g_uiThread) {
        g_qtHandler(type, context, text);
        return;
    }
    g_held.append({type, QString::fromLatin1(context.category ? context.category : ""), text});
}

void whileRunning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (g_ending || DesktopDisplay::lost()) {
        // Only the UI thread cleans up: another thread's message gives way to
        // the UI thread's, which follows as the UI thread sees the break, and
        // one from within the clean-up is let be.
        if (type == QtFatalMsg || (!g_ending && std::this_thread::get_id() == g_uiThread))
            DisplayLoss::end();
        // Qt's Wayland threads end the process right after their message:
        // this one waits a while for the UI thread's end instead.
        if (std::this_thread::get_id() != g_uiThread)
            std::this_thread::sleep_for(std::chrono::seconds(10));
        return;
    }
    g_qtHandler(type, context, text);
}

} // namespace

namespace DisplayLoss {

void watchStartUp()
{
    g_uiThread = std::this_thread::get_id();
    g_line = QByteArray("zavirel: the ") + DesktopDisplay::name() + " display went away\n";
    g_qtHandler = qInstallMessageHandler(whileStartingUp);
    DesktopDisplay::endWhenConnectingFails(end);
    DesktopDisplay::endCrashesWhileConnecting(g_line.constData());
}

void watchRunning()
{
    DesktopDisplay::connected();
    qInstallMessageHandler(whileRunning);
    DesktopDisplay::endWhenLost(end);
    if (DesktopDisplay::lost())
        end();
    const QList<HeldMessage> held = std::exchange(g_held, {});
    for (const HeldMessage &message : held) {
        const QByteArray category = message.category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
        g_qtHandler(message.type, context, message.text);
    }
}

void end()
{
    const bool uiThread = std::this_thread::get_id() == g_uiThread;
    if (g_ending.exchange(true)) {
        // Already ending: on the UI thread, a fatal message from within the
        // clean-up; elsewhere, the UI thread is at it and ends the process.
        if (uiThread)
            std::_Exit(1);
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    say(g_line.constData(), std::size_t(g_line.size()));
    if (uiThread) {
        if (StartUp *startUp = StartUp::underWay())
            startUp->endOnDisplayLoss();
        else if (TfrmMain *window = programWindow())
            window->endOnDisplayLoss();
    }
    std::_Exit(1);
}

void endIfRunning()
{
    if (std::this_thread::get_id() == g_uiThread && (StartUp::underWay() || programWindow()))
        end();
}

} // namespace DisplayLoss
