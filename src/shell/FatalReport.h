#pragma once

#include <QString>

// The text of the box the program shows before it ends on an error: a fixed
// header, a line break written as LF CR, the message, and a closing note
// for every message except the one about a running copy.
QString FatalReportText(const QString &message);

namespace Messages {
inline const QString alreadyRunning = QStringLiteral("The program is already running.");
inline const QString framesMissing = QStringLiteral("Graphic files of movement of a pendulum are not found.");
inline const QString promptMissing = QStringLiteral("The file of prompt is not found.");
inline const QString picturesMissing = QStringLiteral("Files of graphic images are not found.");
inline const QString systemFilesMissing = QStringLiteral("System files are not found.");
inline const QString folderUnlockable = QStringLiteral("The working folder cannot be locked.");
// The archive under that name is not the one this build ships, or not the user's own.
QString notOriginal(const QString &archive);
} // namespace Messages
