// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class QTextBrowser;

// The program's help: the controls and their units, the keys, how to time a
// period well and what the swing is. A window of its own beside the main
// window, read by a screen reader as one text; Escape closes it and nothing
// else.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent);

    // The help as the window shows it.
    static QString text();

private:
    QTextBrowser *m_browser;
};
