// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "KeyListener.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDateTime>
#include <QKeyEvent>

namespace {

// The screen reader hears keys through the AT-SPI registry on the
// accessibility bus, which asks every listener in turn and answers whether
// one of them kept the key.
class AtSpiKeyListener : public KeyListener
{
public:
    bool listening() override;
    void ask(const QKeyEvent &key, std::function<void(bool kept)> answer) override;

private:
    bool connect();

    QDBusConnection m_bus{QStringLiteral("zavirel-keys")};
    bool m_tried = false;
};

// Long enough for a screen reader that is busy talking, short enough not to
// be felt: Qt waits as long.
constexpr int kAnswerTimeoutMs = 100;

// The names AT-SPI gives the keys that type no text, where Qt's key events
// carry none; the screen reader knows the rest by their key symbol.
QString keyName(const QKeyEvent &key)
{
    const bool keypad = key.modifiers() & Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Tab: return QStringLiteral("Tab");
    case Qt::Key_Backtab: return QStringLiteral("Backtab");
    case Qt::Key_Control: return QStringLiteral("Control_L");
    case Qt::Key_Left: return keypad ? QStringLiteral("KP_Left") : QStringLiteral("Left");
    case Qt::Key_Right: return keypad ? QStringLiteral("KP_Right") : QStringLiteral("Right");
    case Qt::Key_Up: return keypad ? QStringLiteral("KP_Up") : QStringLiteral("Up");
    case Qt::Key_Down: return keypad ? QStringLiteral("KP_Down") : QStringLiteral("Down");
    case Qt::Key_Enter:
    case Qt::Key_Return: return QStringLiteral("Return");
    case Qt::Key_Backspace: return QStringLiteral("BackSpace");
    case Qt::Key_Delete: return QStringLiteral("Delete");
    case Qt::Key_PageUp: return keypad ? QStringLiteral("KP_Page_Up") : QStringLiteral("Page_Up");
    case Qt::Key_PageDown: return keypad ? QStringLiteral("KP_Page_Down") : QStringLiteral("Page_Down");
    case Qt::Key_Home: return keypad ? QStringLiteral("KP_Home") : QStringLiteral("Home");
    case Qt::Key_End: return keypad ? QStringLiteral("KP_End") : QStringLiteral("End");
    case Qt::Key_Clear: return keypad ? QStringLiteral("KP_Begin") : key.text();
    case Qt::Key_Escape: return QStringLiteral("Escape");
    case Qt::Key_Space: return QStringLiteral("space");
    case Qt::Key_CapsLock: return QStringLiteral("Caps_Lock");
    case Qt::Key_NumLock: return QStringLiteral("Num_Lock");
    case Qt::Key_Insert: return QStringLiteral("Insert");
    default: return key.text();
    }
}

// AT-SPI's modifier bits; Caps Lock comes as X11's lock mask in the native modifiers
// (on Wayland as xkb's, the same bit).
int modifierBits(const QKeyEvent &key)
{
    constexpr quint32 kX11LockMask = 1u << 1;
    const Qt::KeyboardModifiers mods = key.modifiers();
    int bits = 0;
    if ((mods & Qt::ShiftModifier) && key.key() != Qt::Key_Shift)
        bits |= 1 << 0;
    if (key.nativeModifiers() & kX11LockMask)
        bits |= 1 << 1;
    if ((mods & Qt::ControlModifier) && key.key() != Qt::Key_Control)
        bits |= 1 << 2;
    if ((mods & Qt::AltModifier) && key.key() != Qt::Key_Alt)
        bits |= 1 << 3;
    if ((mods & Qt::MetaModifier) && key.key() != Qt::Key_Meta)
        bits |= 1 << 4;
    return bits;
}

bool AtSpiKeyListener::connect()
{
    if (m_tried)
        return m_bus.isConnected();
    m_tried = true;
    // The accessibility bus is found through the session bus.
    const QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
        QStringLiteral("GetAddress"));
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(request);
    if (!address.isValid() || address.value().isEmpty())
        return false;
    m_bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("zavirel-keys"));
    return m_bus.isConnected();
}

bool AtSpiKeyListener::listening()
{
    return QAccessible::isActive() && connect();
}

void AtSpiKeyListener::ask(const QKeyEvent &key, std::function<void(bool kept)> answer)
{
    const QString name = keyName(key);
    QDBusArgument event;
    event.beginStructure();
    event << uint(key.type() == QEvent::KeyPress ? 0 : 1) // pressed, released
          << int(key.nativeVirtualKey()) << int(key.nativeScanCode()) << modifierBits(key)
          << int(QDateTime::currentMSecsSinceEpoch()) << name << !name.isEmpty();
    event.endStructure();

    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
        QStringLiteral("org.a11y.atspi.DeviceEventController"), QStringLiteral("NotifyListenersSync"));
    message << QVariant::fromValue(event);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kAnswerTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [answer = std::move(answer)](QDBusPendingCallWatcher *call) {
                         const QDBusPendingReply<bool> reply = *call;
                         answer(!reply.isError() && reply.value());
                         call->deleteLater();
                     });
}

} // namespace

std::unique_ptr<KeyListener> KeyListener::screenReader()
{
    return std::make_unique<AtSpiKeyListener>();
}
