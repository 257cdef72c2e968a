// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "StartUp.h"

#include "DataCleanUp.h"
#include "DesktopWindows.h"
#include "FailureReason.h"
#include "FatalReport.h"
#include "Main.h"
#include "Session.h"
#include "TerminationSignals.h"

std::unique_ptr<TfrmMain> StartUp::run(const Services &services)
{
    StartUp startUp(services);
    return startUp.start();
}

StartUp *StartUp::underWay()
{
    return s_underWay;
}

StartUp::StartUp(const Services &services)
    : m_services(services)
    , m_data(services, TfrmMain::kWindowClass, TfrmMain::kCaption)
{
    s_underWay = this;
}

StartUp::~StartUp()
{
    s_underWay = nullptr;
}

std::unique_ptr<TfrmMain> StartUp::start()
{
    TfrmMain::presentProgram(*m_services.desktop);
    if (m_services.termination)
        connect(m_services.termination, &TerminationSignals::received, this, &StartUp::endOnRequest);

    // The checks up to the unpacker's start need none of the form: they come
    // first, and the form is built while the archive unpacks.
    if (const QString problem = m_data.checkAndStartUnpacking(); !problem.isEmpty()) {
        report(problem);
        return nullptr;
    }
    m_window = std::make_unique<TfrmMain>(m_services);
    m_window->takeName();

    const QString problem = m_data.waitForData();
    if (m_stage == Stage::Ending)
        return nullptr; // Exit's clean-up has run
    if (!problem.isEmpty()) {
        report(problem);
        return nullptr;
    }
    if (!m_window->loadPictures()) {
        report(Messages::picturesMissing);
        return nullptr;
    }
    m_window->finishForm();

    if (m_services.termination) {
        disconnect(m_services.termination, nullptr, this, nullptr);
        connect(m_services.termination, &TerminationSignals::received, m_window.get(), &TfrmMain::btnExitClick);
    }
    return std::move(m_window);
}

void StartUp::endOnRequest()
{
    switch (m_stage) {
    case Stage::Starting:
        m_stage = Stage::Ending;
        // Nothing may be writing into "data" while it is cleaned away.
        m_data.stopUnpacking();
        cleanUpData(*m_services.files);
        m_services.session->end(m_exitStatus);
        break;
    case Stage::Reporting:
        m_services.session->end(m_exitStatus);
        break;
    case Stage::Ending:
        break;
    }
}

void StartUp::endOnDisplayLoss()
{
    m_exitStatus = 1;
    endOnRequest();
}

// Before the window is shown: a box of its own, and the end without Exit's
// clean-up, for what the start-up left may be another copy's.
void StartUp::report(const QString &message)
{
    m_stage = Stage::Reporting;
    m_services.session->showError(nullptr, FatalReportText(message), FailureReason::take());
    m_services.session->end(0);
}
