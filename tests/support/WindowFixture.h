// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "DataFolder.h"
#include "FormControls.h"
#include "Main.h"
#include "TestServices.h"

#include <memory>

// What the tests of the real window stand on: a folder of unpacked pictures,
// the test's services and the window on them, its controls found. A test
// class derives from it and calls its steps from its own initTestCase(),
// init() and cleanup(); each step fails the test that called it
// (QTest::currentTestFailed()) when it cannot be taken.
class WindowFixture
{
protected:
    // A folder of unpacked pictures, the working folder while it lives.
    void makeFolder();
    // Fresh services: a clock at rest, no box shown, no ending.
    void makeServices();
    // The window on the services, shown and active: where a test of what a
    // user does with it starts. A report at start-up fails the test.
    void showWindow();
    // A swinging pendulum stopped first; the window and the services gone.
    void closeWindow();

    std::unique_ptr<DataFolder> m_folder;
    std::unique_ptr<TestServices> m_services;
    std::unique_ptr<TfrmMain> m_window;
    std::unique_ptr<FormControls> m_ui;
};
