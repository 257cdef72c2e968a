// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "DataStartUp.h"
#include "Services.h"

#include <QObject>

#include <memory>

class TfrmMain;

// The program's start, before its window is up: one copy per folder and per
// display, the archive checked and unpacking, the window built meanwhile and
// given its name, the wait for the pictures and their check, and then the
// window's pictures, icon, tooltips and worker. A failure is reported and
// ends the program; an end asked for meanwhile (a termination signal, the
// display gone) stops the unpacking and runs Exit's clean-up; one asked for
// while a failure is reported ends the program at once, as the report would.
class StartUp : public QObject
{
    Q_OBJECT

public:
    // The window started, to be shown; from then on it answers the
    // termination signals itself. None when the start-up ended the program:
    // only a test's session returns from that.
    static std::unique_ptr<TfrmMain> run(const Services &services);

    // The start-up that runs now, if one does.
    static StartUp *underWay();

    // The display gone: as any end asked for, and the program ends with status 1.
    void endOnDisplayLoss();

private:
    enum class Stage {
        Starting,  // checking, unpacking, building the window
        Reporting, // a failure's box is up
        Ending,    // an end asked for is under way
    };

    explicit StartUp(const Services &services);
    ~StartUp() override;
    std::unique_ptr<TfrmMain> start();
    void endOnRequest();
    void report(const QString &message);

    const Services &m_services;
    DataStartUp m_data;
    std::unique_ptr<TfrmMain> m_window; // once the checks have passed
    Stage m_stage = Stage::Starting;
    int m_exitStatus = 0; // 1 once the display is gone
    inline static StartUp *s_underWay = nullptr;
};
