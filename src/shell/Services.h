// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ShippedArchive.h"

class Clock;
class DesktopWindows;
class FileSystem;
class FolderLock;
class ProcessLauncher;
class Session;
class TerminationSignals;

// What the window and the worker need from the system; tests hand in their own.
struct Services
{
    Clock *clock = nullptr;
    FileSystem *files = nullptr;
    Session *session = nullptr;
    ProcessLauncher *launcher = nullptr;
    FolderLock *folderLock = nullptr; // one copy per working folder
    DesktopWindows *desktop = nullptr;
    ShippedArchive archive{};    // the data archive this build ships
    int unpackTimeoutMs = 60000; // how long start-up waits for the archive to unpack
    TerminationSignals *termination = nullptr; // the signals that ask the program to end, if watched
};
