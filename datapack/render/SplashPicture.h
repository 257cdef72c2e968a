// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

// The card shown centred on the screen while the data unpacks, painted
// `scale` device pixels to each of its own.
QImage paintSplashPicture(int scale = 1);
