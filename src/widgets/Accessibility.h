// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>

class QObject;
class QWidget;

// What the accessibility bus (and so a screen reader) learns about our own
// widgets beyond what Qt tells by itself, and what it is spared.
namespace Accessibility {

// Picture boxes become pictures, readouts read whole, and widgets given a
// role with setRole() get it; every event passes the quiet rules below.
// Call before the widgets are made.
void install();

// The widget's role on the bus; a label keeps its text as its name. Set
// before the widget first shows or changes.
void setRole(QWidget *widget, QAccessible::Role role);

// While a Quiet lives, nothing the object changes reaches the bus: for
// changes the program makes many times a second (the readout of a swinging
// pendulum, the slider the interval search moves). A screen reader takes up
// every event it is sent, and a flood of them makes it drop what it should
// say. What a screen reader asks for is answered afresh all the same.
class Quiet
{
public:
    explicit Quiet(QObject *object);
    ~Quiet();
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;

private:
    QObject *m_object;
};

// Has a screen reader read out the notification's name: Orca speaks a
// notification when it turns showing, and not when its name changes.
void announce(QWidget *notification);

} // namespace Accessibility
