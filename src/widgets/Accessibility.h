#pragma once

#include <QAccessible>

class QWidget;

// What the accessibility bus (and so a screen reader) learns about our own
// widgets beyond what Qt tells by itself.
namespace Accessibility {

// Picture boxes become pictures, and widgets given a role with setRole()
// get it. Call before the widgets are made.
void install();

// The widget's role on the bus; a label keeps its text as its name. Set
// before the widget first shows or changes.
void setRole(QWidget *widget, QAccessible::Role role);

// Has a screen reader read the notification's new text out: Orca speaks a
// notification when it turns showing, not when its text changes.
void announce(QWidget *notification);

} // namespace Accessibility
