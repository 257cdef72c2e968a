// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "WideNames.h"

#include <windows.h>

namespace WideNames {

QString nativeName(const QString &name)
{
    QString native = name;
    native.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return native;
}

std::wstring wide(const QString &name)
{
    const QString native = nativeName(name);
    // wchar_t is 16 bits wide on Windows, so the UTF-16 units are copied unchanged.
    return std::wstring(reinterpret_cast<const wchar_t *>(native.utf16()), std::size_t(native.size()));
}

QString fromWide(const std::wstring &name)
{
    return QString::fromWCharArray(name.c_str(), qsizetype(name.size()));
}

std::wstring fullPath(const std::wstring &name)
{
    // Without a buffer the call returns the size needed, terminating null included: 5 for C:\a.
    const DWORD length = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return {};
    std::wstring full(length, L'\0');
    const DWORD written = GetFullPathNameW(name.c_str(), length, full.data(), nullptr);
    // Success gives the length without the null, 4 for C:\a; length or more means the path outgrew
    // the buffer, as when the working directory changed between the calls.
    if (written == 0 || written >= length)
        return {};
    full.resize(written);
    return full;
}

} // namespace WideNames
