// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <string>

// Names as the program writes them ("data\\Kadr5.bmp", forward slashes taken
// too) for the wide-character calls of Windows, which take any name a user's
// folder may have, in any language.
namespace WideNames {

// Backslash-separated, as written otherwise.
QString nativeName(const QString &name);
std::wstring wide(const QString &name);
QString fromWide(const std::wstring &name);
// The full path of a name relative to the working directory; empty when the
// system cannot tell.
std::wstring fullPath(const std::wstring &name);

} // namespace WideNames
