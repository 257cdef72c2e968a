// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The yardsticks for start-up: the least a Qt Widgets program does to show a
// window, and with --text the least a window that shows a line of text does
// (the font database and a face loaded, as every window with text pays).
// Built with the same Qt and build type as the program.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

int main(int argc, char *argv[])
{
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("anchor"));
    window.resize(643, 422);
    if (withText) {
        auto *label = new QLabel(QStringLiteral("To start/stop a pendulum - \"Enter\""));
        label->setFont(QFont(QStringLiteral("Liberation Sans"), 8));
        window.setCentralWidget(label);
    }
    window.show();
    return app.exec();
}
