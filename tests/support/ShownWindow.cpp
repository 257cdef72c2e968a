/*
 * Starts the program on the test's services and waits for its window; a failed check returns
 * early, so ui may still be null.
 */
#include "ShownWindow.h"
#include "StartUp.h"

#include <QtTest>

void showWindow(TestServices &services, std::unique_ptr<TfrmMain> &window, std::unique_ptr<FormControls> &ui)
{
    window = StartUp::run(services.services());
    QVERIFY(window);
    QCOMPARE(services.session.errors, QStringList());
    ui = std::make_unique<FormControls>(*window);
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}
