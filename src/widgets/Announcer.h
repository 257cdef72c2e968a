// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <array>

class QWidget;

// What the program says to a screen reader: the news the screen shows in
// passing (a status text) and what it does not show in words (the pendulum
// started, the period counter's result rounded for the ear).
//
// Each topic speaks through a notification of its own that nobody sees,
// kept in the status bar. Orca reads a notification's name when it gets to
// it, and of the news one notification brings faster than it reads only the
// latest: so one topic's news never replaces another's, and the words stay
// as they were said whatever the screen shows meanwhile.
class Announcer : public QObject
{
    Q_OBJECT

public:
    enum Topic { Pendulum, Counter, Status, Lag, Option, TopicCount };

    explicit Announcer(QWidget *statusBar);

    void say(Topic topic, const QString &words);

private:
    std::array<QWidget *, TopicCount> m_voices{};
};
