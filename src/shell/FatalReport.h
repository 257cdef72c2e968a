// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

// The text of the box the program shows before it ends on an error: a fixed
// header, a line break written as LF CR, the message, and a closing note
// for every message except the one about a running copy. The message is
// shown in the user's language: one of Messages below is passed in English
// and translated here.
QString FatalReportText(const QString &message);

namespace Messages {
inline const QString alreadyRunning = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "The program is already running."));
//: The frame pictures of the swing.
inline const QString framesMissing = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "Graphic files of movement of a pendulum are not found."));
//: The help picture shown behind the hot-key help.
inline const QString promptMissing = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "The file of prompt is not found."));
//: The icons and pictures the data archive unpacks.
inline const QString picturesMissing = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "Files of graphic images are not found."));
//: The data archive beside the program.
inline const QString systemFilesMissing = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "System files are not found."));
inline const QString folderUnlockable = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "The working folder cannot be locked."));
// The archive under that name is not the one this build ships, or not the user's own.
QString notOriginal(const QString &archive);
} // namespace Messages
