// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Services.h"

#include <QByteArray>
#include <QString>

#include <memory>

class UnpackingWait;

// The start-up up to the pictures in place: one copy per folder and per
// display, the archive checked and unpacking, the wait for it, and the check
// of what it left. Each step returns the message to report, or an empty
// string; the program's start-up (app/StartUp) reports it. Everything it
// runs, shows or leaves for Exit to delete must be the user's own
// (FileSystem::ownership): in a folder others may write to, or with another
// user's archive or pictures, it goes no further.
class DataStartUp
{
public:
    // The running copy is known by its window's class and caption.
    DataStartUp(const Services &services, QByteArray windowClass, QString caption);
    ~DataStartUp();
    DataStartUp(const DataStartUp &) = delete;
    DataStartUp &operator=(const DataStartUp &) = delete;

    // Needs none of the form: it runs first, and the form is built while the
    // archive unpacks.
    QString checkAndStartUnpacking();

    // Waits for the unpacking, with the splash, and checks the files the
    // program requires.
    QString waitForData();

    // An end asked for meanwhile: nothing may be writing into "data" while it
    // is cleaned away.
    void stopUnpacking();

private:
    QString checkOwnership();
    QString checkDataFolder();
    // Tells the reason (FailureReason keeps it for the report's box), and
    // gives back the message to report.
    QString refuse(const QString &message, const QString &reason);

    const Services &m_services;
    const QByteArray m_windowClass;
    const QString m_caption;
    std::unique_ptr<UnpackingWait> m_unpacking; // once the unpacker is started
    bool m_stopped = false;
};
