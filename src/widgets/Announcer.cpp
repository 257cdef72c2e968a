#include "Announcer.h"

#include "Accessibility.h"

#include <QWidget>

Announcer::Announcer(QWidget *statusBar)
    : QObject(statusBar)
{
    for (QWidget *&voice : m_voices) {
        voice = new QWidget(statusBar);
        Accessibility::setRole(voice, QAccessible::Notification);
        voice->hide();
    }
}

void Announcer::say(Topic topic, const QString &words)
{
    QWidget *voice = m_voices[topic];
    voice->setAccessibleName(words);
    Accessibility::announce(voice);
}
