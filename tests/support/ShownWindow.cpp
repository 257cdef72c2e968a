#include "ShownWindow.h"

#include <QtTest>

void showWindow(TestServices &services, std::unique_ptr<TfrmMain> &window, std::unique_ptr<FormControls> &ui)
{
    window = std::make_unique<TfrmMain>(services.services());
    QCOMPARE(services.session.errors, QStringList());
    ui = std::make_unique<FormControls>(*window);
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}
