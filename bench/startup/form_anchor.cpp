// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The yardstick for what the program adds to its own window: the same form,
// built by the same uic-generated code, in a bare QMainWindow, with none of the
// program's work (no checks, no data archive, no pictures, no worker).
#include "ui_TfrmMain.h"

#include <QApplication>
#include <QMainWindow>

int main(int, char *argv[])
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QMainWindow window;
    Ui::TfrmMain ui;
    ui.setupUi(&window);
    window.show();
    return app.exec();
}
