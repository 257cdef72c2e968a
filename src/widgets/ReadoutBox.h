#pragma once

#include <QLineEdit>

// A read-only edit box that shows a value: narrower than most values, so it
// keeps their start in view, whether the text is set by the program or the
// box gets the keyboard focus (where a plain edit box would scroll to the end).
class ReadoutBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit ReadoutBox(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
