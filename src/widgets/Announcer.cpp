// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "Announcer.h"

#include "Accessibility.h"

#include <QWidget>

// Gives each topic a hidden widget, owned by the status bar, and speaks by renaming it and raising
// accessibility events.
Announcer::Announcer(QWidget *statusBar)
    : QObject(statusBar)
{
    // In Topic's order, as the enum value indexes it.
    static const char *const names[TopicCount] = {"pendulumNews", "counterNews", "statusNews", "lagNews", "optionNews"};
    for (int topic = 0; topic < TopicCount; ++topic) {
        QWidget *voice = new QWidget(statusBar);
        voice->setObjectName(QLatin1String(names[topic]));
        Accessibility::setRole(voice, QAccessible::Notification);
        voice->hide();
        m_voices[topic] = voice;
    }
}

void Announcer::say(Topic topic, const QString &words)
{
    QWidget *voice = m_voices[topic];
    // Set before announce(), whose events carry no words of their own.
    voice->setAccessibleName(words);
    Accessibility::announce(voice);
}
