// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "Accessibility.h"

#include "ReadoutBox.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QVariant>

namespace {

const char kRoleProperty[] = "zavirelAccessibleRole";

class RoleAccessible : public QAccessibleWidget
{
public:
    RoleAccessible(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(t);
    }
};

// A readout's text, as Qt's line edit gives it, but in one run of attributes
// that covers it: Qt's runs end where they start, and a screen reader that
// reads a line run by run (Orca does, for its language) loses its last
// character, "20°" read as "20" and "0" not at all.
class ReadoutAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadoutAccessible(ReadoutBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        box()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }

    QRect characterRect(int offset) const override
    {
        // The box shows its text from the start (it keeps it there).
        const QFontMetrics metrics = box()->fontMetrics();
        const QString text = box()->text();
        const QRect inside = box()->contentsRect();
        const int left = inside.left() + 2 + metrics.horizontalAdvance(text.left(offset));
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 0;
        const QPoint topLeft(left, inside.top() + (inside.height() - metrics.height()) / 2);
        return QRect(box()->mapToGlobal(topLeft), QSize(width, metrics.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}

    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    ReadoutBox *box() const { return static_cast<ReadoutBox *>(widget()); }
};

QAccessibleInterface *roleFactory(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (role.isValid())
        return new RoleAccessible(widget, QAccessible::Role(role.toInt()));
    if (className == QLatin1String("PictureBox"))
        return new RoleAccessible(widget, QAccessible::Graphic);
    if (className == QLatin1String("ReadoutBox"))
        return new ReadoutAccessible(static_cast<ReadoutBox *>(widget));
    return nullptr;
}

// Objects kept quiet, with how many Quiets hold each.
QHash<const QObject *, int> &quietObjects()
{
    static QHash<const QObject *, int> objects;
    return objects;
}

// Whoever handled the events before us: a test's recorder, or nobody, and
// then the platform's bridge.
QAccessible::UpdateHandler nextHandler = nullptr;

void passOn(QAccessibleEvent *event);

void filterEvent(QAccessibleEvent *event)
{
    QObject *object = event->object();
    if (!object && event->accessibleInterface())
        object = event->accessibleInterface()->object();
    if (object && quietObjects().contains(object))
        return;
    passOn(event);
}

void passOn(QAccessibleEvent *event)
{
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    // Without a handler of its own, Qt hands the event to the bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterEvent);
}

} // namespace

namespace Accessibility {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        nextHandler = QAccessible::installUpdateHandler(filterEvent);
        return true;
    }();
    Q_UNUSED(installed);
}

void setRole(QWidget *widget, QAccessible::Role role)
{
    widget->setProperty(kRoleProperty, int(role));
}

Quiet::Quiet(QObject *object)
    : m_object(object)
{
    ++quietObjects()[m_object];
}

Quiet::~Quiet()
{
    auto &objects = quietObjects();
    if (--objects[m_object] == 0)
        objects.remove(m_object);
}

void announce(QWidget *notification)
{
    // The name first, so that no reader keeps the one it read before.
    QAccessibleEvent renamed(notification, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace Accessibility
