// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "WindowFixture.h"

#include "AnimationState.h"
#include "StartUp.h"

#include <QtTest>

// Builds what a window test stands on, each step leaving its result in a member, and takes the
// window and services down again.
void WindowFixture::makeFolder()
{
    m_folder = std::make_unique<DataFolder>();
    m_folder->unpackPictures();
}

void WindowFixture::makeServices()
{
    m_services = std::make_unique<TestServices>();
}

void WindowFixture::showWindow()
{
    m_window = StartUp::run(m_services->services());
    QVERIFY(m_window);
    QCOMPARE(m_services->session.errors, QStringList());
    m_ui = std::make_unique<FormControls>(*m_window);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void WindowFixture::closeWindow()
{
    // There may be no window, as a failed check in showWindow() returns early.
    if (m_window && m_window->animationState().Playing == 1)
        m_window->btnPlayStopClick();
    // Reverse order of making: controls, window, services.
    m_ui.reset();
    m_window.reset();
    m_services.reset();
}
