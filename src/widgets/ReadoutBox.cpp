#include "ReadoutBox.h"

ReadoutBox::ReadoutBox(QWidget *parent)
    : QLineEdit(parent)
{
    // setText() leaves the caret at the end, and the box scrolls to it.
    connect(this, &QLineEdit::textChanged, this, [this] { home(false); });
}

void ReadoutBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Tabbing in selects everything with the caret at the end; keep the
    // selection, put the caret back at the start.
    if (hasSelectedText() && selectedText() == text())
        setSelection(text().size(), -text().size());
}
