// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <memory>

class QKeyEvent;

// Someone who hears the keys typed in the program's windows before the
// program does, and may keep one for itself: a screen reader, for its own
// commands and to stop talking when a key is pressed.
class KeyListener
{
public:
    virtual ~KeyListener() = default;

    // The screen reader of the desktop's accessibility bus; it listens only
    // while the program is accessible (a screen reader runs, or the desktop
    // asks for accessibility).
    static std::unique_ptr<KeyListener> screenReader();

    virtual bool listening() = 0;

    // Tells the listener of the key. `answer` is called once, later, from the
    // event loop: true when the listener kept the key. A listener that does
    // not answer in time gives the key back.
    virtual void ask(const QKeyEvent &key, std::function<void(bool kept)> answer) = 0;
};
