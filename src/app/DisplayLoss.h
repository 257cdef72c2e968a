// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The display can go away at any moment, the application object's own
// set-up included: Qt then says so through its messages, or ends the process
// from inside (a fatal message, exit()). Whenever it happens the program ends
// with status 1 and one line on standard error, never by a signal, after the
// clean-up Exit does where that is safe (see StartUp and
// TfrmMain::endOnDisplayLoss).
namespace DisplayLoss {

// Before the application object is made: Qt's messages are held back until
// watchRunning(), and a fatal one (no display to set up on) ends the process.
void watchStartUp();

// Once it is made: the held messages go out, and from now on the first
// message Qt gives once the display's connection has broken ends the program.
void watchRunning();

// Ends the program for a lost display; never returns.
[[noreturn]] void end();

// The same once the program's start-up runs or its window is there, called
// from the UI thread; otherwise nothing.
void endIfRunning();

} // namespace DisplayLoss
