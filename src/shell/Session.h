// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

// How the program talks to its user when it has to give up, and how it ends.
// Tests replace both, so that a report neither blocks nor ends the test.
class Session
{
public:
    virtual ~Session() = default;

    // A modal error box (caption "Error", error icon, one "OK" button) with
    // the text; the same text goes to standard error. The reasons behind it,
    // if any, are the box's details: they went to standard error when told.
    virtual void showError(QWidget *parent, const QString &text, const QString &reasons);

    // Ends the process at once with the status. Worker threads are not joined:
    // nothing is left for them to do.
    virtual void end(int status);
};
