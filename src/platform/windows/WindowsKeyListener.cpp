// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "KeyListener.h"

namespace {

// Screen readers on Windows hear the keyboard through a hook of their own,
// before any program: there is no one to ask, and no key is ever kept.
class NoKeyListener final : public KeyListener
{
public:
    bool listening() override { return false; }
    void ask(const QKeyEvent &, std::function<void(bool kept)> answer) override { answer(false); }
};

} // namespace

std::unique_ptr<KeyListener> KeyListener::screenReader()
{
    return std::make_unique<NoKeyListener>();
}
