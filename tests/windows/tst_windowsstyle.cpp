// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The buttons' style over Windows' own visual style: a default button in an
// active window draws as the default, and asks for no frames after.
#include "FocusFrameStyle.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

namespace {

struct Animations
{
    int pulses = 0;
    int running = 0;
};

Animations animationsOf(const QWidget &widget)
{
    Animations found;
    for (QObject *child : widget.children()) {
        auto *animation = qobject_cast<QAbstractAnimation *>(child);
        if (!animation)
            continue;
        found.pulses += animation->inherits("QWindowsVistaPulse");
        found.running += animation->state() == QAbstractAnimation::Running;
    }
    return found;
}

} // namespace

class WindowsStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultButtonDoesNotPulse();
};

void WindowsStyleTest::initTestCase()
{
    QStyle *vista = QStyleFactory::create(QStringLiteral("windowsvista"));
    QVERIFY2(vista, "Windows' visual style (styles/qwindowsvistastyle.dll) did not load");
    QApplication::setStyle(vista);
}

void WindowsStyleTest::defaultButtonDoesNotPulse()
{
    QWidget window;
    window.resize(200, 100);
    FocusFrameStyle style;
    auto *button = new QPushButton(QStringLiteral("Start"), &window);
    button->setStyle(&style);
    button->setDefault(true);
    button->move(20, 20);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Drawn as the default, the button starts a pulse; nothing is left
    // running to draw it again.
    button->repaint();
    const Animations painted = animationsOf(*button);
    if (painted.pulses == 0)
        QSKIP("Windows' style starts no pulse here (client area animations are off)");
    QCOMPARE(painted.running, 0);
}

QTEST_MAIN(WindowsStyleTest)
#include "tst_windowsstyle.moc"
