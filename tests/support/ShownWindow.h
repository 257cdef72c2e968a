#pragma once

#include "FormControls.h"
#include "Main.h"
#include "TestServices.h"

#include <memory>

// The real window on the test's services, its controls found, shown and
// active: where a test of what a user does with the window starts. A report
// at start-up, or a window that never becomes active, fails the test that
// called it (QTest::currentTestFailed()).
void showWindow(TestServices &services, std::unique_ptr<TfrmMain> &window, std::unique_ptr<FormControls> &ui);
