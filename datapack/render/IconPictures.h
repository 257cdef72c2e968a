// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QList>

// The pictures next to the sliders, on a transparent background. Each icon
// file holds one picture per size; the window shows them at 32 x 32 of its
// layout's pixels, and the larger ones serve screens with more pixels.
enum class SliderIcon {
    MaxAngle,
    Angle,
    Period,
    Speed,
    FramesPerSecond,
    Damping,
};

inline const QList<int> kSliderIconSizes{16, 24, 32, 48, 64};

// The icon `size` pixels square.
QImage paintSliderIcon(SliderIcon icon, int size);

// The window icon at `size` pixels square; small sizes drop the fine detail.
QImage paintMainIcon(int size);
