// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "WaylandDesktopWindows.h"

#include <QApplication>
#include <QByteArray>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QWidget>
#include <QtGlobal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a second start sends the running copy: the launcher's activation
// token, if any, on one line. Nothing longer is read.
constexpr qint64 kMaxToken = 4096;

bool isPrivateFolder(const QByteArray &path)
{
    struct stat info{};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
           && (info.st_mode & 077) == 0;
}

// $XDG_RUNTIME_DIR/zavirel/wayland-<display>: the runtime folder is the
// user's alone, so no other user can take the lock or the socket before us.
// None without such a folder.
QByteArray placeOfDisplay()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.startsWith('/') || !isPrivateFolder(runtime))
        return {};
    const QByteArray folder = runtime + "/zavirel";
    ::mkdir(folder.constData(), 0700);
    if (!isPrivateFolder(folder))
        return {};
    QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = "wayland-0";
    // A display named by a path of its own is keyed by that path.
    const QByteArray key = display.contains('/')
                               ? QCryptographicHash::hash(display, QCryptographicHash::Sha256).toHex().left(32)
                               : display;
    return folder + "/wayland-" + key;
}

// The program's main window: the top-level one of that title.
QWidget *programWindow(const QString &title)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->windowTitle() == title && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

class WaylandDesktopWindows final : public DesktopWindows
{
public:
    ~WaylandDesktopWindows() override;

    bool claimSingleInstance() override;
    bool topLevelWindowExists(const QByteArray &, const QString &) const override { return false; }
    void bringForward(const QByteArray &windowClass, const QString &title) const override;
    void setWindowClass(QWidget *, const QByteArray &, const QByteArray &) const override {}
    void setProgramWindowClass(const QByteArray &instance, const QByteArray &windowClass) override;
    // Qt draws the window's frame itself, and the compositor places it.
    QMargins frameExtents(QWidget *) const override { return {}; }
    void setBackgroundPicture(QWidget *, const QImage &) const override {}

private:
    void listen();

    int m_lock = -1;
    QByteArray m_place;
    QPointer<QLocalServer> m_server;
};

WaylandDesktopWindows::~WaylandDesktopWindows()
{
    if (m_server) {
        m_server->close();
        delete m_server;
    }
    if (m_lock >= 0)
        ::close(m_lock);
}

// An flock() on a file keyed by the display: the kernel settles two starts
// at the same instant, and drops the lock however the process ends.
bool WaylandDesktopWindows::claimSingleInstance()
{
    m_place = placeOfDisplay();
    if (m_place.isEmpty())
        return true;
    const QByteArray lockPath = m_place + ".lock";
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return true; // a runtime folder we cannot write keeps no place
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_lock = fd;
    listen();
    return true;
}

// The running copy listens next to its lock for a second start, which asks
// it to come forward. Holding the lock, it may remove a socket left behind.
void WaylandDesktopWindows::listen()
{
    const QString path = QString::fromLocal8Bit(m_place + ".socket");
    QLocalServer::removeServer(path);
    m_server = new QLocalServer;
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path))
        return;
    QObject::connect(m_server, &QLocalServer::newConnection, m_server, [server = m_server.data()] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                if (!socket->canReadLine() && socket->bytesAvailable() < kMaxToken)
                    return;
                const QByteArray token = socket->readLine(kMaxToken).trimmed();
                socket->disconnectFromServer();
                QWidget *window = programWindow(QApplication::applicationDisplayName());
                if (!window)
                    window = QApplication::activeWindow();
                if (!window) {
                    const QWidgetList windows = QApplication::topLevelWidgets();
                    for (QWidget *candidate : windows) {
                        if (candidate->isVisible() && candidate->windowType() == Qt::Window) {
                            window = candidate;
                            break;
                        }
                    }
                }
                if (!window)
                    return;
                // The compositor gives the keyboard to a window that shows
                // the launcher's token; Qt hands it on with the request.
                if (!token.isEmpty())
                    qputenv("XDG_ACTIVATION_TOKEN", token);
                if (window->isMinimized())
                    window->showNormal();
                window->raise();
                window->activateWindow();
            });
        }
    });
}

// Tells the running copy to come forward, with this start's activation
// token: the compositor lets a window take the keyboard for a token from the
// launcher the user just used. Ours goes unused, so it is handed on.
void WaylandDesktopWindows::bringForward(const QByteArray &, const QString &) const
{
    const QByteArray place = m_place.isEmpty() ? placeOfDisplay() : m_place;
    if (place.isEmpty())
        return;
    QLocalSocket socket;
    socket.connectToServer(QString::fromLocal8Bit(place + ".socket"));
    if (!socket.waitForConnected(1000))
        return;
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("XDG_ACTIVATION_TOKEN");
    socket.write(token.left(kMaxToken - 1) + '\n');
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
}

// The compositor finds the program's desktop entry, and so its icon and
// name, by the application's id, Qt's desktop file name.
void WaylandDesktopWindows::setProgramWindowClass(const QByteArray &, const QByteArray &)
{
    QGuiApplication::setDesktopFileName(QStringLiteral(ZAVIREL_APP_ID));
}

} // namespace

std::unique_ptr<DesktopWindows> makeWaylandDesktopWindows()
{
    return std::make_unique<WaylandDesktopWindows>();
}
