/*
 * Offers each event to the key relay before Qt's normal delivery; an event the relay takes goes no
 * further.
 */
#include "Application.h"

#include "KeyRelay.h"

Application::Application(int &argc, char **argv, std::unique_ptr<KeyListener> keyListener)
    : QApplication(argc, argv)
    , m_keyRelay(new KeyRelay(std::move(keyListener), this))
{
}

Application::~Application() = default;

bool Application::notify(QObject *receiver, QEvent *event)
{
    if (m_keyRelay->take(receiver, event))
        return true;
    return QApplication::notify(receiver, event);
}
