// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class TfrmMain;

// What the window watches in the whole application: the hot keys, which
// must reach its menu before a focused control takes them; the keys typed on
// a slider; its layout's face for every widget of its own, those Qt makes
// later too; and a slider's tooltip, which its description follows.
class WindowEvents : public QObject
{
public:
    // Watches from now on, until it is destroyed.
    explicit WindowEvents(TfrmMain &window);
    ~WindowEvents() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TfrmMain &m_window;
};
