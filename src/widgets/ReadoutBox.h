// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QLineEdit>
#include <QPixmap>
#include <QSet>

// A read-only edit box that shows a value: narrower than most values, so it
// keeps their start in view, whether the text is set by the program or the
// box gets the keyboard focus (where a plain edit box would scroll to the end).
//
// A deviation readout changes with nearly every frame of a swing, through a
// few dozen values: a value's look, once it comes again, is kept and shown
// again as a picture, while the box has neither the focus nor a selection
// (which a caret or a highlight would change) and shows its start.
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
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintBox(QPaintEvent *event);
    bool showsKeptLook() const;
    void keepLook();
    QPixmap renderedLook();

    // What the kept pictures were painted for; another look clears them.
    struct Look
    {
        QSize size;
        qreal devicePixelRatio = 0;
        bool enabled = false;
        bool active = false;
        bool hovered = false;
        bool operator==(const Look &) const = default;
    };
    Look currentLook() const;

    // A period readout shows ever new values: the kept pictures are few.
    static constexpr int kKeptLooks = 64;
    QHash<QString, QPixmap> m_looks;
    QSet<QString> m_seen; // values painted afresh once
    Look m_look;
    bool m_rendering = false;
    bool m_keepQueued = false;
};
